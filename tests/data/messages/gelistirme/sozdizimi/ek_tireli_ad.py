ogrenci-sayisi = 30
print(ogrenci-sayisi)
