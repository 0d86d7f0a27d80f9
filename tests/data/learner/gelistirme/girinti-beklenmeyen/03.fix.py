def net_maas(saat, saat_ucreti):
    brut = saat * saat_ucreti
    vergi = brut * 0.15
    net = brut - vergi
    return net


calisanlar = {"Gökhan": (160, 120), "Pınar": (120, 150), "Tuna": (80, 200)}
for ad in calisanlar:
    saat = calisanlar[ad][0]
    ucret = calisanlar[ad][1]
    print(ad, "net maaş:", net_maas(saat, ucret), "TL")
