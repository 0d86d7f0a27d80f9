ogrenci_sayisi = int(input("Öğrenci sayısı: "))
sira_sayisi = ogrenci_sayisi // 2 + ogrenci_sayisi % 2
print("Gerekli sıra sayısı:", sira_sayisi)
print("Boş kalan yer:", sira_sayisi * 2 - ogrenci_sayisi)
print("Her sırada 2 kişi oturuyor.")
