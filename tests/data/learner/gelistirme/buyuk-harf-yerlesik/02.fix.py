toplam = 0
adet = 0
devam = True

while devam:
    sayi = int(input("Bir sayı girin (bitirmek için 0): "))
    if sayi == 0:
        devam = False
    else:
        toplam += sayi
        adet += 1

print("Girilen sayı adedi:", adet)
print("Toplam:", toplam)
