sepet = {"kalem": 15, "defter": 40, "çanta": 250}
for urun, fiyat in sepet.items():
    if fiyat >= 100:
        print(urun, "indirimli fiyat:", fiyat * 0.8)
    elif :
        print(urun, "fiyat:", fiyat)
