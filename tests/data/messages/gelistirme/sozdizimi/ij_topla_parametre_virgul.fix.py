def topla(a, b):
    return a + b

def ortalama(a, b):
    return topla(a, b) / 2

x = float(input("Birinci sayı: "))
y = float(input("İkinci sayı: "))
print("Toplam:", topla(x, y))
print("Ortalama:", ortalama(x, y))
