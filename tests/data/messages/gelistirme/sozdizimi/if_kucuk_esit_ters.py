stok = {"kalem": 3, "defter": 12, "silgi": 1}
sinir = int(input("Sipariş sınırı: "))
for urun, adet in stok.items():
    if adet =< sinir:
        print(urun, "sipariş edilmeli")
