def indirim(fiyat):
if fiyat > 100:
    return fiyat * 0.9
return fiyat

tutar = float(input("Tutar: "))
print("Ödenecek:", indirim(tutar))
