# girdi: 17 | 5
bolunen = int(input("Bölünen: "))
bolen = int(input("Bölen: "))
bolum = bolunen // bolen
kalan = bolunen % bolen
print(bolunen, "=", bolen, "x", bolum, "+", kalan)
ondalik = bolunen / bolen
print("Ondalık:", ondalik)
sonuclar = [0] * (bolum + 1)
sonuclar[bolum] = kalan
print(sonuclar)
