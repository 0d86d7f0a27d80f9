meyveler = ["elma", "armut", "kiraz"]
print(meyveler[3])
