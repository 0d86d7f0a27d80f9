ogrenciler = ["Ayşe", "Mehmet", "Zeynep", "Can"]
aranan = input("Aranacak isim: ")
bulundu = False
for ogrenci in ogrenciler:
    if ogrenci == aranan:
        bulundu = True
if bulundu:
    print(aranan, "listede var")
else:
    print(aranan, "listede yok")
