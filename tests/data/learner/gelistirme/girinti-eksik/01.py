alisveris = ["ekmek", "süt", "yumurta", "domates", "zeytin"]
print("Alışveriş listem:")
for urun in alisveris:
print("*", urun)
print("Listede", len(alisveris), "ürün var.")
alisveris.append("peynir")
print("Peynir eklendi. Yeni liste:")
print(alisveris)
