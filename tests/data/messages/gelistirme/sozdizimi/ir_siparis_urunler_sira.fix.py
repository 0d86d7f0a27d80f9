def siparis(*urunler, **ekstralar):
    print("Ürünler:", ", ".join(urunler))
    for ad, miktar in ekstralar.items():
        print("Ekstra", ad, ":", miktar)

icecek = input("İçecek: ")
siparis("hamburger", icecek, sos="ketçap", buz="az")
