stok = {"kalem": 12, "defter": 7, "silgi": 30}
artis = int(input("Her ürüne eklenecek: "))
for urun in stok:
    stok[urun] += artis
    print(f"{urun:<8}{stok[urun]:>4")
