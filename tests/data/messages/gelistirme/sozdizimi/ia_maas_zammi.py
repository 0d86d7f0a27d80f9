maas = float(input("Maaşınızı girin: "))
zam_orani = float(input("Zam oranı (%): "))
yeni_maas = maas + (maas * zam_orani / 100
print("Yeni maaşınız:", yeni_maas)
print("Artış miktarı:", yeni_maas - maas)
