stok = int(input("Stok: "))
istek = int(input("İstenen: "))
if istek <= stok:
stok -= istek
print("Satış yapıldı")
print("Kalan stok:", stok)
