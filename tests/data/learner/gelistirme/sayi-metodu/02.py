sayı = 7172737
print("Sayı:", sayı)
yedi_sayısı = sayı.count(7)
print("Sayıda", yedi_sayısı, "tane 7 rakamı var.")
basamak = len(str(sayı))
print("Basamak sayısı:", basamak)
if yedi_sayısı > basamak / 2:
    print("Rakamların yarısından fazlası 7!")
