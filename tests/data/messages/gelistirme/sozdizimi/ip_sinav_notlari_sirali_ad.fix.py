sinav1 = int(input("1. sınav notu: "))
sinav2 = int(input("2. sınav notu: "))
ortalama = (sinav1 + sinav2) / 2
if ortalama >= 50:
    print("Ortalaman", ortalama, "- geçtin.")
else:
    print("Ortalaman", ortalama, "- kaldın.")
