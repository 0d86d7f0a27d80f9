0 = toplam
for i in range(1, 6):
    sayi = int(input(f"{i}. sayı: "))
    toplam += sayi
print("Toplam:", toplam)
