menu = ["Çay", "Kahve", "Ayran"]
fiyat = [10, 35, 15]
print("1) Çay  2) Kahve  3) Ayran")
secim = int(input("Seçiminiz (1-3): "))
print(f"{menu[secim]} seçtiniz, ücret: {fiyat[secim]} TL")
