adlar = ["Elif", "Burak", "Selin"]
puanlar = [78, 95, 60]
öğrenciler = []

for i in range(len(adlar)):
    ad = adlar[i]
    puan = puanlar[i]
    kayıt = {"ad" = ad, "puan": puan}
    öğrenciler.append(kayıt)

en_iyi = öğrenciler[0]
for öğrenci in öğrenciler:
    if öğrenci["puan"] > en_iyi["puan"]:
        en_iyi = öğrenci

print("En yüksek puan:", en_iyi["ad"], "-", en_iyi["puan"])
