ogrenci = {}
ogrenci["ad"] = input("Öğrencinin adı: ")
class = input("Sınıfı (ör. 9A): ")
ogrenci["sinif"] = class
print(ogrenci["ad"], ogrenci["sinif"], "sınıfına kaydedildi.")
