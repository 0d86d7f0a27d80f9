alisveris = []
while True:
    urun = input("Ürün ekleyin (bitirmek için q): ")
    if urun = "q":
        break
    alisveris.append(urun)
print("Alışveriş listeniz:", alisveris)
print("Toplam ürün:", len(alisveris))
