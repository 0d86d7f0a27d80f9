alisveris = ["ekmek", "süt", "peynir"]
urun = input("Hangi ürünü arıyorsunuz? ")
bulundu = urun in alisveris
if not bulundu:
    print(f"{urun} listede yok, ekleniyor.")
    alisveris.append(urun)
print("Güncel liste:", alisveris)
