i = 0
toplam = 0
while i < 5:
    sayi = int(input("Sayı: "))
    toplam += sayi
    i += 1
print("Toplam:", toplam)
