fiyatlar = {"elma": 12, "armut": 18, "muz": 35}
meyve = input("Hangi meyve? ")
if meyve in fiyatlar:
    print(f"{meyve} kilosu {fiyatlar[meyve]} TL")
print(f"Elmanın fiyatı: {fiyatlar["elma"]} TL")
