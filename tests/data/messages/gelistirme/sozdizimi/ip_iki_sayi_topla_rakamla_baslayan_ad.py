1sayi = int(input("Birinci sayı: "))
2sayi = int(input("İkinci sayı: "))
toplam = 1sayi + 2sayi
print("Toplam:", toplam)
