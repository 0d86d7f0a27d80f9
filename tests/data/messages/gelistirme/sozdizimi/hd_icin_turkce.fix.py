meyveler = ["elma", "armut", "çilek"]
for meyve in meyveler:
    print("Meyve:", meyve)
print("Toplam", len(meyveler), "meyve")
print("Afiyet olsun")
