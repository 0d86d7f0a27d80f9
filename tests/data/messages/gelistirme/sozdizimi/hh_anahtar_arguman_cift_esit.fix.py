ogrenci = dict(ad="Ali", yas=17, sinif="11-B")
for anahtar in ogrenci:
    print(anahtar, ":", ogrenci[anahtar])
print("Kayıt sayısı:", len(ogrenci))
print("Gelecek yıl yaşı:", ogrenci["yas"] + 1)
