ogrenci_sayisi = 4
sinav_notlari = [55, 78, 91, 63]

gecen = 0
for i in range(ogrenci_sayisi):
    if sinav_notlari[i] >= 60:
        print(i + 1, ". öğrenci geçti:", sinav_notlari[i])
        gecen += 1
    else:
        print(i + 1, ". öğrenci kaldı:", sinav_notlari[i])

print("Geçen öğrenci sayısı:", gecen)
