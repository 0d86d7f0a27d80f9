toplam = 0
devam = "e"
while devam = "e":
    sayi = int(input("Sayı: "))
    toplam += sayi
    devam = input("Devam mı? (e/h): ")
print("Toplam:", toplam)
