def kdv_ekle(fiyat)
    return fiyat * 1.20

urun_fiyati = float(input("Ürün fiyatı (TL): "))
print(f"KDV dahil fiyat: {kdv_ekle(urun_fiyati):.2f} TL")
