stok = {"kalem": 12, "defter": 0, "silgi": 5, "cetvel": 0}
alisveris_listesi = ["kalem", "defter", "cetvel", "silgi"]
eksikler = []
for urun in alisveris_listesi:
    if stok[urun] > 0:
        print(urun, "stokta var:", stok[urun], "adet")
    else:
        print(urun, "stokta yok!")
        eksikler.append(urun)
print("Sipariş edilecek ürün sayısı:", len(eksikler))
print("Eksik ürünler:", eksikler)
