urunler = ["kalem", "defter", "silgi", "cetvel", "kalemtıraş"]
fiyatlar = [7.5, 25, 5, 12, 10]

print("Ürünler:")
for i in range(len(urunler)):
    print(i, "-", urunler[i], ":", fiyatlar[i], "TL")

secim = int(input("Almak istediğiniz ürünün numarası: "))
print("Seçtiğiniz ürün:", urunler[secim])
print("Fiyatı:", fiyatlar[secim], "TL")
