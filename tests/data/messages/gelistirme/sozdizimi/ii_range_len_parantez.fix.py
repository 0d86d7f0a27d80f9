meyveler = ["elma", "armut", "kiraz", "muz"]
for i in range(len(meyveler)):
    print(i, meyveler[i])
print("Meyve sayısı:", len(meyveler))
print("Son meyve:", meyveler[-1])
