sepet = {}
while True:
    urun = input("Ürün (bitirmek için q): ")
    if urun == "q":
        break
    sepet[urun] = sepet.get(urun, 0) + 1
for urun, adet in sepet.items():
    print(urun, "x", adet)
