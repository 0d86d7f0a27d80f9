stok = {"kalem": 12, "defter": 3, "silgi": 7}
yon = input("Sıralama (artan/azalan): ")
ters = yon == "azalan"
for urun, adet in sorted(stok.items(), key=lambda (urun, adet): adet, reverse=ters):
    print(urun, adet)
