ürünler = ["Ekmek", "Süt", "Peynir", "Zeytin"]
print("Alışveriş listesi:")
for sıra, ürün in enumerate(ürünler, 1):
    print(sıra, "-", ürün)
print("Toplam", len(ürünler), "ürün")
