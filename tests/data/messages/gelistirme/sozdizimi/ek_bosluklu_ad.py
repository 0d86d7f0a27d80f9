ogrenci sayisi = int(input('Öğrenci sayısı: '))
print('Grup sayısı:', ogrenci sayisi // 4)
