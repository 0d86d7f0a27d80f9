ogrenci_sayisi = int(input('Öğrenci sayısı: '))
print('Grup sayısı:', ogrenci_sayisi // 4)
