def üçgen_alanı(taban, yükseklik):
    return taban * yükseklik / 2

t = float(input("Taban: "))
y = float(input("Yükseklik: "))
print("Alan:", üçgen_alanı(t, y))
