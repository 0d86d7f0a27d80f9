alisveris = []
urun = input("Ürün ekle: ")
alisveris.append(urun)
alisveris.append("ekmek")
print("Listede", len(alisveris), "ürün var:", alisveris)
