alışveriş = ["ekmek", "süt", "peynir"]
yeni = input("Listeye ne ekleyelim? ")
alışveriş.append(yeni]
for ürün in alışveriş:
    print("-", ürün)
