ogrenci = input("Öğrenci adı: ")
puan = int(input("Notu: "))
if puan >= 50:
    print(ogrenci, "geçti)
else:
    print(ogrenci, "kaldı")
