def topla(sayi1, sayi2):
    return sayi1 + sayi2

a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
print("Toplam:", topla(a, b))
