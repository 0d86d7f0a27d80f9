stok = int(input("Stok adedi: "))
if stok =< 10:
    print("Stok azaldı, sipariş verin.")
print("Kalan stok:", stok)
print("Stok değeri:", stok * 15, "TL")
