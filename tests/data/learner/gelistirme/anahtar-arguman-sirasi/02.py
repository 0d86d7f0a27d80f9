kayitlar = []


def kayit_ekle(ad, yas, sehir="Ankara"):
    kayit = {"ad": ad, "yas": yas, "sehir": sehir}
    kayitlar.append(kayit)
    print(ad, "eklendi.")


kayit_ekle("Gül", 21)
kayit_ekle(ad="Hüseyin", 19, sehir="Bursa")
kayit_ekle("İrem", 23, "İzmir")

print("Toplam kayıt:", len(kayitlar))
for k in kayitlar:
    print(k["ad"], k["yas"], k["sehir"])
