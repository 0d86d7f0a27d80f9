class Urun:
    def __init__(self, ad, fiyat):
        self.ad = ad
        self.fiyat = fiyat

sepet = [
    Urun("Ekmek", 10),
    Urun("Süt", 35)
    Urun("Peynir", 120),
]
toplam = 0
for u in sepet:
    print(u.ad, u.fiyat, "TL")
    toplam += u.fiyat
print("Toplam tutar:", toplam)
