def alan_hesapla(en, boy);
    alan = en * boy
    return alan


odalar = {"salon": (5, 4), "mutfak": (3, 3), "yatak odası": (4, 3.5)}
toplam_alan = 0

for oda in odalar:
    en, boy = odalar[oda]
    a = alan_hesapla(en, boy)
    print(oda, ":", a, "metrekare")
    toplam_alan = toplam_alan + a

print("Evin toplam alanı:", toplam_alan, "metrekare")
