menu = ["Mercimek çorbası", "Köfte", "Pilav", "Sütlaç"]
fiyatlar = [60, 150, 50, 70]

for i in range(len(menu)):
    print(i + 1, ")", menu[i], "-", fiyatlar[i], "TL")

secim = int(input("Yemek numarası: "))
if 1 <= secim <= len(menu):
    secilen = menu(secim - 1)
    print("Seçiminiz:", secilen)
    print("Ödeyeceğiniz:", fiyatlar[secim - 1], "TL")
else:
    print("Böyle bir yemek yok.")
