aranan = input("Aranan isim: ")
isimler = ["Ali", "Ayşe", "Fatma"]
bulundu = False
for isim in isimler:
    if isim == aranan:
        bulundu = True
print("Arama bitti")
if bulundu:
    print("Bulundu")
else:
    print("Bulunamadı")
print("Liste uzunluğu:", len(isimler))
