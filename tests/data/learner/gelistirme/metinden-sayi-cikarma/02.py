stok = {"kalem": "25", "defter": "12", "silgi": "30"}
satılan = {"kalem": 5, "defter": 3, "silgi": 10}
print("Gün sonu stok durumu:")
for ürün in stok:
    kalan = stok[ürün] - satılan[ürün]
    print(ürün, ":", kalan, "adet kaldı")
    if kalan < 10:
        print("  ", ürün, "için sipariş verilmeli!")
