def hesapla(*sayilar, **secenekler):
    toplam = sum(sayilar)
    if secenekler.get("yuvarla"):
        toplam = round(toplam)
    print(secenekler.get("baslik", "Sonuç:"), toplam)

degerler = [float(x) for x in input("Değerler: ").split()]
ayarlar = {"baslik": "Toplam:", "yuvarla": True}
hesapla(*degerler, **ayarlar)
