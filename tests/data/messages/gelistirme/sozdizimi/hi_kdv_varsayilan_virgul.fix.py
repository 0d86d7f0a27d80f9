# KDV hesaplayan fonksiyon
def kdv_ekle(fiyat, oran=0.18):
    return fiyat * (1 + oran)

urun = float(input("Ürün fiyatı: "))
print("KDV dahil:", round(kdv_ekle(urun), 2))
print("Yüzde 8 ile:", round(kdv_ekle(urun, 0.08), 2))
