meyveler = ["elma", "armut", "kiraz"]
for i, meyve in enumerate(meyveler, 1):
    satir = f"{i}) {meyve.capitalize()}"
    print(satir)
print(f"{len(meyveler)} meyve listelendi.")
