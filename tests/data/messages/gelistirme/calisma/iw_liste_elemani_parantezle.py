meyveler = ["elma", "armut", "muz", "kiraz"]
sira = int(input("Kaçıncı meyve? "))
secilen = meyveler(sira - 1)
print("Seçtiğin meyve:", secilen)
