# Pizza sipariş programı
boyut_fiyat = {"küçük": 90, "orta": 130, "büyük": 170}
malzeme_fiyat = 15

def siparis_tutari(boyut, malzeme_sayisi, indirim_kodu=""):
    # önce boyuta göre taban fiyat
    tutar = boyut_fiyat[boyut]
    # ekstra malzemeleri ekle
    tutar += malzeme_sayisi * malzeme_fiyat
    # indirim kodu varsa yüzde 20 düş
    if indirim_kodu == "OGRENCI20":
        tutar *= 0.8
    return tutar

siparisler = [
    ("orta", 2, ""),
    ("büyük", 4, "OGRENCI20"),
    ("küçük", 0, "YANLIS"),
]

toplam = 0
for no, (boyut, malzeme, kod) in enumerate(siparisler, 1):
    t = siparis_tutari(boyut, malzeme, kod)
    toplam += t
    print(f"Sipariş {no}: {boyut} pizza, {malzeme} malzeme -> {t:.2f} TL")

print(f"Günlük ciro: {toplam:.2f} TL")
