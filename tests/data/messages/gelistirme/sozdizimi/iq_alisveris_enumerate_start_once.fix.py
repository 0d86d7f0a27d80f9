alisveris = ["ekmek", "süt", "yumurta", "peynir"]
print("Alışveriş listesi:")
for sira, urun in enumerate(alisveris, start=1):
    print(f"{sira}. {urun}")
print("Toplam", len(alisveris), "ürün")
