def kdv_ekle(fiyat):
    kdv = fiyat * 0.20
    kdvli_fiyat = fiyat + kdv
    return kdvli_fiyat


fiyat = float(input("Ürünün fiyatı (TL): "))
sonuc = kdv_ekle(fiyat)
print("Ödenecek tutar:", sonuc, "TL")
if sonuc > 500:
    print("Taksit yapılabilir.")
