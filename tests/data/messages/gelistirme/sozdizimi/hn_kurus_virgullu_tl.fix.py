fiyat = 24.99
adet = int(input("Kaç paket? "))
toplam = fiyat * adet
lira = int(toplam)
kurus = round((toplam - lira) * 100)
print("Toplam:", lira, "TL", kurus, "kuruş")
