# girdi: kalem | 4
stok = {"kalem": 10, "silgi": 5, "defter": 8}
urun = input("Ürün: ")
adet = int(input("Satılan adet: "))
if urun in stok:
    stok[urun] = stok[urun] - adet
    print(urun, "kalan:", stok[urun])
azalan = [u for u in stok if stok[u] < 7]
print("Azalanlar:", azalan)
print("Toplam stok:", sum(stok.values()))
