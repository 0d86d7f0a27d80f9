satir = int(input("Kaç satır olsun? "))
for i in range(satir):
    print("*" * (i + 1))
print("Bitti!")
