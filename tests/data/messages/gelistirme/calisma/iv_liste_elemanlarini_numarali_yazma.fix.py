meyveler = ["elma", "armut", "kiraz", "muz"]
for i in range(len(meyveler)):
    print(i + 1, meyveler[i])
print("Toplam", len(meyveler), "meyve var.")
