# girdi: 9000 | 12
maas = float(input("Aylık maaş: "))
gun = int(input("Ayın kaçı? "))
gunluk = maas / 30
kalan_gun = 30 - gun
print("Günlük harcama hakkı:", round(gunluk, 2))
print("Kalan gün:", kalan_gun)
