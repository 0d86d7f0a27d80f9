def kdv_ekle(fiyat, oran=0.20):
    return fiyat + fiyat * oran

tutar = float(input("Ürün fiyatı: "))
    toplam = kdv_ekle(tutar)
print("KDV dahil:", toplam)
print("Kitap (%10):", kdv_ekle(tutar, oran=0.10))
