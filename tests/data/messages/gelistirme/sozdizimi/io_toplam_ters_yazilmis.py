sayi1 = int(input("Birinci sayı: "))
sayi2 = int(input("İkinci sayı: "))
sayi1 + sayi2 = toplam
print("Toplam:", toplam)
