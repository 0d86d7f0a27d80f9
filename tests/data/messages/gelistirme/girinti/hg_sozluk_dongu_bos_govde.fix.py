stok = {"kalem": 12, "defter": 0, "silgi": 5}
biten = 0
for urun, adet in stok.items():
    if adet == 0:
        # bitenleri say
        biten += 1
print("Biten ürün sayısı:", biten)
