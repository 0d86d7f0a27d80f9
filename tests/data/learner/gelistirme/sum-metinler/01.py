veri = "12 45 8 30 22"
parcalar = veri.split()
sayilar = []
for p in parcalar:
    sayilar.append(int(p))

toplam = sum(parcalar)
ortalama = toplam / len(sayilar)
print("Sayılar:", sayilar)
print("Toplam:", toplam)
print("Ortalama:", ortalama)
