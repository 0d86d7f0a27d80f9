kayitlar = ["Ali:85", "Büşra:92", "Cem:78"]
toplam = 0
for kayit in kayitlar:
    parcalar = kayit.split(":")
    ad = parcalar[0]
    puan = int(parcalar[1])
    print(ad, "->", puan)
    toplam = toplam + puan
print("Ortalama puan:", toplam / len(kayitlar))
