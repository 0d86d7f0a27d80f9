isimler = ["Ali", "Ayşe", "Mehmet", "Zeynep"]
for isim in isimler:
    print(isim.upper())
print("Toplam", len(isimler), "isim var")
print("Sıralı:", sorted(isimler))
