menü = {1: "Çay", 2: "Kahve", 3: "Ayran"}
fiyat = {1: 15, 2: 40, 3: 20}
print("Menü:")
for no in menü:
    print(no, "-", menü[no], fiyat[no], "TL")
seçim = int(input("Seçiminizin numarası: "))
print("Seçiminiz:", menü[seçim])
print("Ödenecek:", fiyat[seçim], "TL")
