isimler = ["Ahmet", "Fatma", "Hasan", "Selin"]
print("İlk öğrenci:", isimler[0])
print("Son öğrenci:", isimler[-1])
print("Öğrenci sayısı:", len(isimler))
print("Alfabetik ilk:", sorted(isimler)[0])
