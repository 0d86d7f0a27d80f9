toplam = int(input('Toplam puan: '))
adet = int(input('Öğrenci sayısı: '))
ortalama = round(toplam / adet, 2)
print('Ortalama:', ortalama)
