1.sinav = int(input("1. sınav notu: "))
2.sinav = int(input("2. sınav notu: "))
ortalama = (1.sinav + 2.sinav) / 2
if ortalama >= 50:
    print("Ortalaman", ortalama, "- geçtin.")
else:
    print("Ortalaman", ortalama, "- kaldın.")
