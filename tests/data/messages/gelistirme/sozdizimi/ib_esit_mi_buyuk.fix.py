a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
if a == b:
    print("Sayılar eşit")
elif a > b:
    print("Büyük olan:", a)
else:
    print("Büyük olan:", b)
