def ucgen_alani(taban, yukseklik):
    alan = taban * yukseklik / 2
        return alan

t = float(input("Taban: "))
y = float(input("Yükseklik: "))
print("Alan:", ucgen_alani(t, y))
