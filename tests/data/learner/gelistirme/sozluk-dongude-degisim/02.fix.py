fiyatlar = {"çay": 15, "kahve": 40, "su": 5}
print("Eski fiyatlar:", fiyatlar)
for ürün in list(fiyatlar):
    fiyatlar[ürün + " (büyük)"] = fiyatlar[ürün] * 2
print("Yeni menü:")
for ürün in fiyatlar:
    print(ürün, ":", fiyatlar[ürün], "TL")
print("Menüde", len(fiyatlar), "çeşit var.")
