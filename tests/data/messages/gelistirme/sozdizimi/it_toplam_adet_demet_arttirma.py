toplam = 0
adet = 0
sayi = int(input("Sayı girin (bitirmek için 0): "))
while sayi != 0:
    toplam, adet += sayi, 1
    sayi = int(input("Sayı girin (bitirmek için 0): "))
if adet > 0:
    print("Ortalama:", toplam / adet)
