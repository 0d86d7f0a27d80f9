alisveris = ["ekmek", "süt", "yumurta", "peynir"]
print("Liste:", alisveris)
silinecek = input("Silinecek ürün: ")
if silinecek in alisveris:
    alisveris.remove(silinecek)
    print(silinecek, "silindi.")
else:
    print("Bu ürün listede yok.")
print("Kalan:", alisveris)
