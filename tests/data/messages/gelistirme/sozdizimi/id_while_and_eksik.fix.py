toplam = 0
sayac = 0
while sayac < 10 and toplam < 100:
    sayi = int(input("Bir sayı girin: "))
    toplam += sayi
    sayac += 1
print("Girilen sayı adedi:", sayac)
print("Toplam:", toplam)
