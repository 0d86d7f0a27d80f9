ogrenciler = ["Ahmet", "Elif", "Can"]
aranan = input("Aranan öğrenci: ")
bulundu = False
for ogrenci in ogrenciler:
    if ogrenci == aranan:
		bulundu = True
print("Bulundu mu?", bulundu)
