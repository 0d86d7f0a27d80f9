fiyat = float(input("Ürünün fiyatı: "))
adet = int(input("Adet: "))
toplam = fiyat * adet
print("Toplam tutar:, toplam)
print("KDV dahil:", round(toplam * 1.2, 2))
