saat = int(input("Saat: "))
dakika = saat * 60
saniye = dakika * 60
print("Dakika:", dakika)
print("Saniye:", saniye)
