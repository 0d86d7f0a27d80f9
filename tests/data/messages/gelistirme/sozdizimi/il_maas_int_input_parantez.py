saat = int(input("Bu hafta çalışılan saat: ")
ucret = float(input("Saatlik ücret (TL): "))
if saat > 40:
    maas = 40 * ucret + (saat - 40) * ucret * 1.5
else:
    maas = saat * ucret
print("Haftalık maaş:", maas, "TL")
