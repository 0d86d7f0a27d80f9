isimler = ["Ayşe", "Mehmet", "Zeynep", "Ali"]
aranan = input("Aranacak isim: ")
bulundu = False
for isim in isimler:
    if isim == aranan:
        bulundu = True
        return
if bulundu:
    print(aranan, "listede var.")
else:
    print(aranan, "listede yok.")
