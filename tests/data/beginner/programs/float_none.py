def fiyat_bul():
    print("fiyat hesaplandı")

print(float(fiyat_bul()))
