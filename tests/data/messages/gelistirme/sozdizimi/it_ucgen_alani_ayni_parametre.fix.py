def ucgen_alani(taban, yukseklik):
    return taban * yukseklik / 2

t = float(input("Taban: "))
h = float(input("Yükseklik: "))
alan = ucgen_alani(taban=t, yukseklik=h)
print("Üçgenin alanı:", alan)
