def toplam_tutar(fiyatlar):
    toplam = 0
    for f in fiyatlar:
        toplam += f
    print(f"Sepet toplamı: {toplam} TL")

sepet = [int(input("1. ürün fiyatı: ")), int(input("2. ürün fiyatı: "))]
tutar = toplam_tutar(sepet)
if tutar > 100:
    print(f"İndirimli tutar: {tutar * 0.9} TL")
