aranan = input("Aranan isim: ")
isimler = ["Ali", "Ayşe", "Fatma"]
bulundu = False
for isim in isimler:
    if isim == aranan:
        bulundu = True
print("Arama bitti")
if bulundu:
    print("Bulundu")
print("Liste uzunluğu:", len(isimler))
else:
    print("Bulunamadı")
