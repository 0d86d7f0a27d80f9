ogrenci_sayisi = 30
print(ogrenci_sayisi)
