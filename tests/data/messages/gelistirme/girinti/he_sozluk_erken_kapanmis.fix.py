fiyatlar = {"ekmek": 10, "süt": 35,
            "peynir": 120}
toplam = 0
for urun in fiyatlar:
    print(urun, fiyatlar[urun], "TL")
    toplam += fiyatlar[urun]
print("Hepsi:", toplam, "TL")
