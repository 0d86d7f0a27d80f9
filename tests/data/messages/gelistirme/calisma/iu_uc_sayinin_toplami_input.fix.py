toplam = 0
for i in range(3):
    sayi = int(input(f"{i+1}. sayı: "))
    toplam = toplam + sayi
print("Toplam:", toplam)
