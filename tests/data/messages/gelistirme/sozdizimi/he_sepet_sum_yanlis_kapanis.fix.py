sepet = [(12.5, 2), (40, 1), (3.75, 4)]
toplam = sum([fiyat * adet for fiyat, adet in sepet])
print("Sepet toplamı:", toplam, "TL")
print("Ürün çeşidi:", len(sepet))
print("KDV dahil:", round(toplam * 1.2, 2))
