fiyatlar = {"çay": 10, "kahve": 35, "su": 5
seçim = input("Ne içersiniz? ")
print(f"{seçim} fiyatı: {fiyatlar.get(seçim, 0)} TL")
