ogrenciler = ["Elif", "Burak", "Deniz", "Can"]
for sira, ogrenci in enumerate(ogrenciler):
    print(sira + 1, ogrenci)
ogrenciler.insert(0, "Aslı")
print("İlk öğrenci:", ogrenciler[0])
print("Son öğrenci:", ogrenciler[-1])
print("Öğrenci sayısı:", len(ogrenciler))
