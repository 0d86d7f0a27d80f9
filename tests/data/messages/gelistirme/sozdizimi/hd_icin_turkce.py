meyveler = ["elma", "armut", "çilek"]
için meyve in meyveler:
    print("Meyve:", meyve)
print("Toplam", len(meyveler), "meyve")
print("Afiyet olsun")
