urunler = ["çay", "şeker", "ekmek"]
fiyatlar = [30, 25, 10]
toplam = 0
for i in range(len(urunler)):
    # her ürünü fiyatıyla yazdır
print(urunler[i], fiyatlar[i], "TL")
    toplam += fiyatlar[i]
print("Toplam:", toplam, "TL")
