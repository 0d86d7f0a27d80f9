# girdi: 40 | 150
saat = int(input("Çalışılan saat: "))
ucret = float(input("Saat ücreti: "))
if saat > 45:
    mesai = saat - 45
    maas = 45 * ucret + mesai * ucret * 1.5
else:
    maas = saat * ucret
print("Haftalık maaş: " + str(maas) + " TL")
