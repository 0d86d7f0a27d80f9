urunler = ["Domates", "Biber", "Patlıcan", "Salatalık"]
fiyatlar = [18.5, 32.0, 27.75, 15.0]
print("Manav fiyat listesi")
for i in range(len(urunler)):
    print(i + 1, "-", urunler[i, ":", fiyatlar[i], "TL/kg")
en_ucuz = min(fiyatlar)
print("En ucuz ürünün fiyatı:", en_ucuz, "TL")
print("Ortalama fiyat:", sum(fiyatlar) / len(fiyatlar), "TL")
