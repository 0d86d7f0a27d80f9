kok = "C:\xampp\htdocs"
proje = input("Proje adı: ")
print("Kök klasör:", kok)
print("Proje klasörü:", kok + "\\" + proje)
print("Adres: http://localhost/" + proje)
