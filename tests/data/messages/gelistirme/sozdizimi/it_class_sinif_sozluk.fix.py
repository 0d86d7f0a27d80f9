ogrenci = {}
ogrenci["ad"] = input("Öğrencinin adı: ")
sinif = input("Sınıfı (ör. 9A): ")
ogrenci["sinif"] = sinif
print(ogrenci["ad"], ogrenci["sinif"], "sınıfına kaydedildi.")
