def kdv_ekle(fiyat, oran=0.18):
    return fiyat * (1 + oran)
print(kdv_ekle(float(input('Fiyat: '))))
