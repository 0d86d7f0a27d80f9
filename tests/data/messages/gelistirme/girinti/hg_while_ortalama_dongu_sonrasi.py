toplam = 0
adet = 0
sayi = int(input("Sayı (bitirmek için 0): "))
while sayi != 0:
    toplam += sayi
    adet += 1
    sayi = int(input("Sayı (bitirmek için 0): "))
   print("Ortalama:", toplam / adet)
