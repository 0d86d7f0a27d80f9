maas = float(input("Maaşınız: "))
zam = float(input("Zam oranı (%): "))
yeni_maas = maas * (1 + zam / 100
print("Yeni maaş:", round(yeni_maas, 2))
print("Artış:", round(yeni_maas - maas, 2))
