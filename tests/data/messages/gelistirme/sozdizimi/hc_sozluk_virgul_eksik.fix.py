fiyatlar = {
    "ekmek": 10,
    "süt": 35,
    "peynir": 120,
}
urun = input("Ürün adı: ")
print(urun, "fiyatı:", fiyatlar.get(urun, 0), "TL")
