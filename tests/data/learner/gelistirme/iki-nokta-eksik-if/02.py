sepet = {"elma": 12.5, "ekmek": 7.0, "süt": 24.75, "peynir": 89.9}
toplam = 0
for ürün in sepet:
    toplam = toplam + sepet[ürün]
print("Sepet toplamı:", round(toplam, 2), "TL")
if toplam > 100
    indirim = toplam * 0.1
    print("100 TL üstü alışverişe %10 indirim:", round(indirim, 2), "TL")
    toplam = toplam - indirim
print("Ödenecek tutar:", round(toplam, 2), "TL")
