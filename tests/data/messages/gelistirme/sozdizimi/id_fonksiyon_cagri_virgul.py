def topla(a, b):
    return a + b

def carp(a, b):
    return a * b

x = int(input("Birinci sayı: "))
y = int(input("İkinci sayı: "))
print("Toplam:", topla(x y))
print("Çarpım:", carp(x, y))
