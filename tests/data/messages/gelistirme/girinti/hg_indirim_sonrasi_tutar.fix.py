fiyat = float(input("Fiyat: "))
if fiyat > 100:
    fiyat = fiyat * 0.9
    print("İndirim uygulandı")
print("Ödenecek tutar:", fiyat)
