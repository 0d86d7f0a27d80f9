class Urun:
    def __init__(self, isim, fiyat):
        self.isim = isim
        self.fiyat = fiyat

    def indirimli_fiyat(self, oran):
        indirim = self.fiyat * oran / 100
        return self.fiyat - indirim


urunler = [Urun("Mont", 1200), Urun("Ayakkabı", 850), Urun("Şapka", 150)]

print("Büyük indirim günleri! Her şey %25 indirimli.")
for u in urunler:
    yeni = u.indirimli_fiyat(25)
    print(u.isim, ":", u.fiyat, "TL yerine", yeni, "TL")
