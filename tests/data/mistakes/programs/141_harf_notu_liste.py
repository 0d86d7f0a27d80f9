puanlar = [92, 67, 48, 75, 83]
harfler = []
for puan in puanlar:
    if puan >= 85:
        harfler.append("A")
    elif puan >= 65:
        harfler.append("B")
    elif puan >= 50:
        harfler.append("C")
    else:
        harfler.append("F")
print(harfler)
