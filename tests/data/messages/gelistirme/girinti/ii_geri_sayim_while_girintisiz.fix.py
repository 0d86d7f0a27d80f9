sayac = int(input("Başlangıç: "))
while sayac > 0:
    print(sayac)
    sayac -= 1
print("Bitti!")
