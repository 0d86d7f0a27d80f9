urunler = [("Ekmek", 10), ("Süt", 32.5), ("Peynir", 145)]
toplam = 0
for ad, fiyat in urunler:
    print("{:<8} {:>7.2f}".format(ad, fiyat))
    toplam += fiyat
print("-" * 16)
print("{:<8} {:>7.2f}".format("Toplam", toplam))
ortalama = toplam / len(urunler)
print("Ortalama: %.1f" % ortalama)
