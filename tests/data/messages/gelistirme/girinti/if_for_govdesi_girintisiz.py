stok = {"kalem": 3, "defter": 12, "silgi": 1, "cetvel": 7}
esik = int(input("Kritik seviye: "))
toplam = 0
for urun, adet in stok.items():
if adet < esik:
    print(urun, "azaldı:", adet)
toplam += adet
print("Toplam ürün:", toplam)
