not1 = int(input("1. notu girin: "))
not2 = int(input("2. notu girin: "))
not3 = int(input("3. notu girin: "))
ortalama = (not1 + not2 + not3) / 3
print("Ortalamanız:", ortalama)
if ortalama >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
