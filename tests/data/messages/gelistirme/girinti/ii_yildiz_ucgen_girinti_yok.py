satir = int(input("Kaç satır olsun? "))
for i in range(1, satir + 1):
print("*" * i)
print("Bitti!")
print("Toplam yıldız:", satir * (satir + 1) // 2)
