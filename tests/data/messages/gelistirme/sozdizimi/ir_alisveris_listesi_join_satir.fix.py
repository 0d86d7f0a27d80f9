liste = []
while True:
    urun = input("Ürün (bitirmek için boş bırakın): ")
    if urun == "":
        break
    liste.append(urun)
satirlar = "\n".join(liste)
print(f"Alışveriş listeniz:\n{satirlar}")
