meyveler = ["elma", "armut", "muz"]
yeni = input("Eklenecek meyve: ")
meyveler.append(yeni)
print("Meyve sayısı:", len(meyveler)))
for meyve in meyveler:
    print("-", meyve)
