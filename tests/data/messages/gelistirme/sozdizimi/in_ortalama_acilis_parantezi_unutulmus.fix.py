not1 = float(input("Birinci not: "))
not2 = float(input("İkinci not: "))
ortalama = (not1 + not2) / 2
print("Ortalamanız:", ortalama)
if ortalama >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
