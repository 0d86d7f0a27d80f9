menu = [
    "1 - Çay",
    "2 - Kahve",
    "3 - Ayran"
}
for secenek in menu:
    print(secenek)
secim = input("Seçiminiz: ")
print("Siparişiniz alındı:", secim)
