def kdv_hesapla(fiyat):
    return fiyat * 0.20


urun_fiyati = 350
toplam = urun_fiyati + kdv_hesapla(urun_fiyati)
print("Ürün fiyatı:", urun_fiyati, "TL")
print("KDV dahil:", toplam, "TL")
if toplam > 400:
    print("Kargo bedava.")
