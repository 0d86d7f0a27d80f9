isimler = ["Ali", "Ayşe", "Mehmet"]
puanlar = [70, 95, 80]
tablo = {ad: puan for ad, puan in zip(isimler, puanlar)}
for ad in isimler:
    print(ad, "->", tablo[ad])
