fiyatlar = {"elma": 12.5, "ekmek": 10, "süt": 28}
toplam = 0
for urun, fiyat in fiyatlar.items():
    adet = int(input(urun + " kaç tane? "))
    tutar = adet * fiyat
    print(urun, ":", tutar, "TL")
    toplam = toplam + tutar
print("Ödenecek toplam:", toplam, "TL")
if toplam > 100:
    print("Bez çanta hediye!")
