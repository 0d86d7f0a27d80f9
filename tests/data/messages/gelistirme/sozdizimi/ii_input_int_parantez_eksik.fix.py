toplam = 0
for i in range(3):
    sayi = int(input("Bir sayı gir: "))
    toplam += sayi
print("Toplam:", toplam)
