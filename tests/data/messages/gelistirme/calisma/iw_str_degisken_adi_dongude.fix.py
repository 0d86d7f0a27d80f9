sayilar = [3, 14, 27, 5]
metin = ""
for s in sayilar:
    parca = str(s)
    metin += parca + "-"
print("Sayılar:", metin)
