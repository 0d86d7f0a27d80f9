# girdi: 12 | 4 | *
a = float(input("Birinci sayı: "))
b = float(input("İkinci sayı: "))
islem = input("İşlem: ")
if islem == "+":
    sonuc = a + b
elif islem == "-":
    sonuc = a - b
elif islem == "*":
    sonuc = a * b
else:
    sonuc = a / b
print("Sonuç:", sonuc)
print("Yuvarlanmış:", round(sonuc, 1))
