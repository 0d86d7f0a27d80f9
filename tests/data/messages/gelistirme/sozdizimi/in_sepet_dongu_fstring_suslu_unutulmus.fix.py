sepet = ["elma", "peynir", "zeytin"]
sira = 1
for urun in sepet:
    print(f"{sira}. ürün: {urun}")
    sira += 1
