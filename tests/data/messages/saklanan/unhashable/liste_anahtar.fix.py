kayitlar = {}
ogrenci = ["Ali", "Kaya"]
kayitlar[tuple(ogrenci)] = 85
print(kayitlar)
