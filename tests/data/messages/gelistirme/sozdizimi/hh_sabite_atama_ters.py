0 = toplam
for i in range(3):
    sayi = int(input("Sayı: "))
    toplam += sayi
print("Toplam:", toplam)
