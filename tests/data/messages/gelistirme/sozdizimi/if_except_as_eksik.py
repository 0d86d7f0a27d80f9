stok = {"kalem": 10, "silgi": 4}
urun = input("Ürün: ")
try:
    print(urun, "adedi:", stok[urun])
except KeyError hata:
    print("Bulunamadı:", hata)
