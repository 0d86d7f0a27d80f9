fiyat = 24,99 TL
adet = int(input("Kaç paket? "))
toplam = fiyat * adet
lira = int(toplam)
kurus = round((toplam - lira) * 100)
print("Toplam:", lira, "TL", kurus, "kuruş")
