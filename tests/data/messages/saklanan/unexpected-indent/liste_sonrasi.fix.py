meyveler = ["elma", "armut"]
print(meyveler)
meyveler.append("kiraz")
print(meyveler)
