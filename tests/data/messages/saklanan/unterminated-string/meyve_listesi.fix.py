print("Meyve listesi")
meyveler = ['elma', 'armut', 'kiraz']
for meyve in meyveler:
    print("-", meyve)
print("Toplam", len(meyveler), "meyve")
