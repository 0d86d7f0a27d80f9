def indirim(fiyat):
    if fiyat > 100:
        yeni = fiyat * 0.9
        print("İndirim uygulandı")
else:
        yeni = fiyat
    return yeni

f = float(input("Fiyat: "))
print("Ödenecek:", indirim(f))
