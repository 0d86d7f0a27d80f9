ad = input("Adınız: ")
soyad = input("Soyadınız: ")
print("Ad:", ad, "\n", "Soyad:", soyad)
print("Kaydınız alındı.")
