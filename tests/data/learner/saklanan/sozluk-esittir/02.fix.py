fiyatlar = {
    "elma": 12.5,
    "süt": 25,
    "ekmek": 7,
    "peynir": 90,
    "yumurta": 3.5,
}

urun = input("Hangi ürünün fiyatını öğrenmek istiyorsunuz? ")
urun = urun.lower()

if urun in fiyatlar:
    print(urun, "fiyatı:", fiyatlar[urun], "TL")
else:
    print("Bu ürün satışta yok.")
