toplam = 0
sayi = int(input("Sayı (bitirmek için 0): "))
while sayi != 0:
    toplam += sayi
    sayi = int(input("Sayı (bitirmek için 0): "))
print("Toplam:", toplam)
