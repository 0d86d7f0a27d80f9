# İki sayıyı topla
a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
toplam = a + b
print("Toplam:", toplam)
