liste = ["elma", "ekmek", "süt", "peynir"]
print("Alışveriş listesi:", liste)
urun = input("Aldığınız ürün: ")
liste.remove(urun.lower())
print("Kalanlar:", liste)
print(f"Daha {len(liste)} ürün almanız gerekiyor.")
