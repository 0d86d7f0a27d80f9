def indirimli_fiyat(fiyat):
    if fiyat > 100:
        return fiyat * 0.9
return fiyat

tutar = float(input("Ürün fiyatı: "))
print("Ödenecek tutar:", indirimli_fiyat(tutar), "TL")
