def ortalama(not1, not2, not3):
    return (not1 + not2 + not3) / 3

y1 = int(input("1. yazılı: "))
y2 = int(input("2. yazılı: "))
y3 = int(input("3. yazılı: "))
sonuc = ortalama(y1, y2, y3)
print("Ortalama:", round(sonuc, 1))
