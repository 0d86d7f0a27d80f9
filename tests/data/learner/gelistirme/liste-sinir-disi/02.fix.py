yemekler = ["Mercimek çorbası", "Karnıyarık", "Pilav", "Sütlaç"]
fiyatlar = [45, 120, 40, 60]
print("Bugünün menüsü:")
for i in range(len(yemekler)):
    print(i + 1, "-", yemekler[i], fiyatlar[i], "TL")
secim = int(input("Seçiminiz (1-4): "))
print("Seçtiğiniz:", yemekler[secim - 1], "-", fiyatlar[secim - 1], "TL")
print("Afiyet olsun!")
