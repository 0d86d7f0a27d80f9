a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))

islemler = ["+", "-", "*", "/"]
for islem in islemler:
    if islem == "+":
        sonuc = a + b
    elif islem == "-":
        sonuc = a - b
    elif islem == "*":
        sonuc = a * b
    else:
        sonuc = a / b
    print("İşlem:", islem)
    print("Sonuç", sonuc, sep=": ")
