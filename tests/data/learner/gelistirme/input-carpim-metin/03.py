genel_toplam = 0

for i in range(2):
    urun = input("Ürün adı: ")
    fiyat = input(urun + " birim fiyatı: ")
    adet = input(urun + " adedi: ")
    tutar = fiyat * adet
    print(urun, "tutarı:", tutar, "TL")
    genel_toplam = genel_toplam + tutar

print("Ödenecek toplam:", genel_toplam, "TL")
