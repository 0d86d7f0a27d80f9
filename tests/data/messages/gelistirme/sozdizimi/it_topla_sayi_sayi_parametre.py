def topla(sayi, sayi):
    return sayi + sayi

a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
print("Toplam:", topla(a, b))
