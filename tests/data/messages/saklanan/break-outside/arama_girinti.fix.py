ogrenciler = ["Ali", "Veli", "Ayşe"]
aranan = input("Aranan öğrenci: ")
for ogrenci in ogrenciler:
    if ogrenci == aranan:
        print("Bulundu")
        break
print("Arama bitti")
