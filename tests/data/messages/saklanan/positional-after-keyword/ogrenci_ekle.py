def ogrenci_ekle(ad, puan):
    print(ad, "eklendi, notu:", puan)

ogrenci_ekle(ad="Ali", 90)
ogrenci_ekle("Ayşe", 85)
