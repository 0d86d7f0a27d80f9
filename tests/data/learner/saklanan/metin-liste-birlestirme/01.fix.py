alisveris = ["ekmek", "süt", "peynir"]
alisveris.append("domates")

print("Listede", len(alisveris), "ürün var.")
mesaj = "Alınacaklar: " + ", ".join(alisveris)
print(mesaj)

if "süt" in alisveris:
    print("Sütü unutma!")
