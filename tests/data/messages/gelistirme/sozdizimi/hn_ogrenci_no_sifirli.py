ogrenci_no = 0231045
sinif = ogrenci_no[:2]
sira = ogrenci_no[2:]
print("Öğrenci no:", ogrenci_no)
print("Giriş yılı: 20" + sinif + ", sıra: " + sira)
