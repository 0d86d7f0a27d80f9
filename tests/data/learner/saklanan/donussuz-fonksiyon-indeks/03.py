def sozluk_olustur(satirlar):
    sozluk = {}
    for satir in satirlar:
        parca = satir.split(":")
        if len(parca) == 2:
            sozluk[parca[0]] = int(parca[1])


veriler = ["Ankara:6", "İstanbul:34", "İzmir:35", "Bursa:16"]
plakalar = sozluk_olustur(veriler)

for şehir in ["İzmir", "Ankara"]:
    print(şehir, "plaka kodu:", plakalar[şehir])
