alisveris = ["ekmek", "süt", "yumurta", "peynir"]
print("Alışveriş listesi:")
for sira, urun in enumerate(start=1, alisveris):
    print(f"{sira}. {urun}")
print("Toplam", len(alisveris), "ürün")
