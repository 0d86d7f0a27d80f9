liste = []
while (ürün := input("Ürün (bitirmek için q): ")) != "q":
    liste.append(ürün)
print(f"{len(liste)} ürün eklendi: {liste}")
