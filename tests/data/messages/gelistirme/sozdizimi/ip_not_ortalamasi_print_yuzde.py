not1 = float(input("1. not: "))
not2 = float(input("2. not: "))
not3 = float(input("3. not: "))
ortalama = (not1 + not2 + not3) / 3
print "Ortalamanız: %.2f" % ortalama
if ortalama >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
