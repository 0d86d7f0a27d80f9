liste = []
while True:
    urun = input("Ürün (bitirmek için boş bırakın): ")
    if urun == "":
        break
    liste.append(urun)
print(f"Alışveriş listeniz:\n{'\n'.join(liste)}")
