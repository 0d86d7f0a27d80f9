def cizgi():
    print("=" * 25)


tanımla usluyu_hesapla(taban, us):
    sonuc = 1
    for i in range(us):
        sonuc = sonuc * taban
    return sonuc


taban = int(input("Taban: "))
us = int(input("Üs: "))
cizgi()
print(taban, "üssü", us, "=", usluyu_hesapla(taban, us))
print("Kontrol:", taban ** us)
cizgi()
