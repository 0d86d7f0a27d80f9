sayilar = [3, 14, 27, 5]
metin = ""
for s in sayilar:
    str = str(s)
    metin += str + "-"
print("Sayılar:", metin)
