sepet = ["ekmek", "süt", "yumurta"]
print("Sepette", len(sepet), "ürün var.")

eklemek_istiyor = True
if eklemek_istiyor:
    sepet.append("peynir")
    print("Peynir eklendi.")

print("Sepette artık", len(sepet), "ürün var.")
for urun in sepet:
    print("*", urun)
