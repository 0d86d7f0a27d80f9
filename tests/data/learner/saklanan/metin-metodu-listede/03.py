veri = """Ayşe,85,90
Burak,70,65
Cem,95,88"""

satirlar = veri.split("\n")
for satir in satirlar:
    parcalar = satirlar.split(",")
    ad = parcalar[0]
    ortalama = (int(parcalar[1]) + int(parcalar[2])) / 2
    print(ad, "ortalaması:", ortalama)
