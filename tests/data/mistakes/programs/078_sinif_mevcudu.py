siniflar = {"9-A": 32, "9-B": 28, "10-A": 30}
toplam = 0
for sinif in siniflar:
    toplam += siniflar[sinif]
ortalama = toplam / len(siniflar)
print("Toplam öğrenci:", toplam)
print("Sınıf başına:", round(ortalama, 1))
