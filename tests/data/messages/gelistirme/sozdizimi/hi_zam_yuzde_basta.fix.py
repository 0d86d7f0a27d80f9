maas = int(input("Maaş: "))
zam = maas * 15 / 100
yeni_maas = maas + zam
print("Zam miktarı:", zam)
print("Yeni maaş:", yeni_maas)
