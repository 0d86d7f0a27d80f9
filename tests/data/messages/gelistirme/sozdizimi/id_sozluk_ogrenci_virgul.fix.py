ogrenci = {"ad": "Ayşe", "yas": 20, "bolum": "Bilgisayar"}
print("Öğrenci bilgileri")
for anahtar in ogrenci:
    print(anahtar, ":", ogrenci[anahtar])
ogrenci["yas"] = ogrenci["yas"] + 1
print("Gelecek yıl yaşı:", ogrenci["yas"])
