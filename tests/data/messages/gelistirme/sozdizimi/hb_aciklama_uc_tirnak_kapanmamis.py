def kdv_ekle(fiyat):
    """Fiyata yüzde 20 KDV ekler.
    return fiyat * 1.20

tutar = float(input("KDV'siz tutar: "))
print(f"KDV'li tutar: {kdv_ekle(tutar):.2f} TL")
