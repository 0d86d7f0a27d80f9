toplam = 0
while True:
    sayi = int(input("Sayı girin (çıkmak için 0): "))
    if sayi == 0:
        break
    toplam += sayi
print("Girilen sayıların toplamı:", toplam)
