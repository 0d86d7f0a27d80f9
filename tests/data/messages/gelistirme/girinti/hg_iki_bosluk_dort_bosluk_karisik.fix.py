urunler = {"ekmek": 10, "süt": 25, "peynir": 80}
toplam = 0
for ad, fiyat in urunler.items():
  print(ad, fiyat)
  toplam += fiyat
print("Toplam:", toplam)
