sayi1 = float(input("Birinci sayı: "))
islem = input("İşlem (+, -, *, /): ")
sayi2 = float(input("İkinci sayı: "))
if islem == "+":
    print(sayi1 + sayi2)
elif islem == "-":
    print(sayi1 - sayi2)
elif islem = "*":
    print(sayi1 * sayi2)
elif islem == "/":
    if sayi2 == 0:
        print("Sıfıra bölünmez!")
    else:
        print(sayi1 / sayi2)
else:
    print("Bilinmeyen işlem")
