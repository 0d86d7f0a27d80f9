while True:
    sayi = int(input("Sayı girin (bitirmek için 0): "))
    if sayi == 0:
        break
    if sayi > 0:
        toplam += sayi
print("Pozitif sayıların toplamı:", toplam)
