urunler = {"elma": 12, "muz": 30, "armut": 18}
sirali = sorted(urunler.items(), key=lambda (ad, fiyat): fiyat)
print("Ucuzdan pahalıya:")
for ad, fiyat in sirali:
    print(f"{ad}: {fiyat} TL")
