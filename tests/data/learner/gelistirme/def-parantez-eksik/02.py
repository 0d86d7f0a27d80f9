def cizgi_ciz():
    print("-" * 30)


def baslik_yaz:
    cizgi_ciz()
    print("   KÜTÜPHANE ÖDÜNÇ LİSTESİ")
    cizgi_ciz()


baslik_yaz()
odunc = {"Sefiller": "Kemal", "Simyacı": "Aylin", "Kürk Mantolu Madonna": "Berkay"}
for kitap in odunc:
    print(kitap, "->", odunc[kitap])
cizgi_ciz()
