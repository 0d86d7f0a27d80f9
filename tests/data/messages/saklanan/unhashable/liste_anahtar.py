kayitlar = {}
ogrenci = ["Ali", "Kaya"]
kayitlar[ogrenci] = 85
print(kayitlar)
