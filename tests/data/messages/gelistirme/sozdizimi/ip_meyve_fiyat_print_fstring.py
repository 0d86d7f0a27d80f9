meyveler = ["elma", "armut", "kiraz"]
fiyatlar = {"elma": 12.5, "armut": 18, "kiraz": 45}
for meyve in meyveler:
    print f"{meyve}: {fiyatlar[meyve]} TL"
