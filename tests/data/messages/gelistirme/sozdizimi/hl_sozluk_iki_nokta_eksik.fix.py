stok = {
    "kalem": 40,
    "defter": 25,
    "silgi": 60,
}
urun = input("Ürün: ")
istenen = int(input("İstenen adet: "))
if stok.get(urun, 0) >= istenen:
    print("Stok yeterli, kalan:", stok[urun] - istenen)
else:
    print("Stok yetersiz")
