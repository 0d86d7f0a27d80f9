liste = ["ekmek",
         "süt",
         "peynir",
         "domates"]
print("Alınacaklar:")
for urun in liste:
    print("-", urun)
print(len(liste), "ürün var")
