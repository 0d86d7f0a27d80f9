meyveler = ["elma", "armut", "kiraz"]
yeni = input("Eklenecek meyve: ")
    meyveler.append(yeni)
meyveler.sort()
print(meyveler)
print("İlk meyve:", meyveler[0])
