stok = {"kalem": 40, "defter": 25, "silgi": 12, "cetvel": 8}

print("Stok durumu")
azalanlar = 0
for urun, adet in stok.item():
    if adet < 15:
        print(urun, ":", adet, "(azaldı!)")
        azalanlar += 1
    else:
        print(urun, ":", adet)

print("Sipariş verilmesi gereken ürün sayısı:", azalanlar)
