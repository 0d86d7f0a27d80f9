fiyatlar = {"çay": 5, "simit": 10, "poğaça": 12}
toplam = 0
for urun, fiyat in fiyatlar.items():
    adet = int(input(urun + " kaç adet? "))
    toplam += adet * fiyat
print("Toplam tutar:", toplam, "TL")
