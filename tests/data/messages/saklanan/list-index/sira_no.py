ogrenciler = ["Ali", "Veli", "Ayşe"]
sira = int(input("Kaçıncı öğrenci (1-3): "))
print("Seçilen:", ogrenciler[sira])
