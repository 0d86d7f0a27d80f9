stok = {"Süt": 12, "Ekmek": 0, "Peynir": 5, "Yumurta": 0}

eksikler = 0
for ürün in stok:
    if stok[ürün] == 0:
        yazdır(ürün, "stokta kalmadı!")
        eksikler = eksikler + 1
    else:
        print(ürün, ":", stok[ürün], "adet")

print("Sipariş verilmesi gereken ürün sayısı:", eksikler)
