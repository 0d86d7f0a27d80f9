stok = {"kalem": 12, "defter": 0, "silgi": 5, "cetvel": 0}
for urun in list(stok):
    if stok[urun] == 0:
        del stok[urun]
print("Stokta kalan ürünler:")
for urun, adet in stok.items():
    print(f"{urun}: {adet}")
