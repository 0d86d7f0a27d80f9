a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
if a <> b:
    print("Sayılar farklı, fark:", abs(a - b))
else:
    print("Sayılar eşit.")
