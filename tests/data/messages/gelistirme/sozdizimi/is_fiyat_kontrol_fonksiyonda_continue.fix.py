def fiyat_yaz(urun, fiyat):
    if fiyat <= 0:
        print(urun, "için fiyat hatalı, atlanıyor.")
        return
    print(f"{urun}: {fiyat} TL")

fiyatlar = {"elma": 12, "armut": 0, "muz": 30}
for urun, fiyat in fiyatlar.items():
    fiyat_yaz(urun, fiyat)
