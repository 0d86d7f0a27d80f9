liste = ""
for i in range(3):
    urun = input("Ürün: ")
    liste = liste + urun + "\n"
print("Alışveriş listesi:")
print(liste)
