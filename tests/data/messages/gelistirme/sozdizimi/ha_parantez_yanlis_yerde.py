not1 = float(input("Birinci yazılı: "))
not2 = float(input("İkinci yazılı: "))
ortalama = (not1 + not2 / 2
print("Ortalamanız:", ortalama)
if ortalama >= 50:
    print("Geçtiniz.")
else:
    print("Kaldınız.")
