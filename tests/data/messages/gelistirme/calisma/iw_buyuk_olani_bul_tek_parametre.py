def buyuk_olan(a):
    if a > b:
        return a
    return b

x = int(input("Birinci sayı: "))
y = int(input("İkinci sayı: "))
print("Büyük olan:", buyuk_olan(x, y))
