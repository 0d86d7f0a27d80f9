fiyatlar = {"elma": 25, "armut": 30, "muz": 45}
meyve = input("Hangi meyve? ").lower()
if meyve in fiyatlar:
    print(f"{meyve} kilosu {fiyatlar[meyve]} TL")
else:
    print("Bu meyve satılmıyor.")
