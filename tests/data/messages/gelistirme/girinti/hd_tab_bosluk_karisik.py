toplam = 0
for i in range(3):
    sayı = int(input("Sayı: "))
	toplam += sayı
print("Toplam:", toplam)
