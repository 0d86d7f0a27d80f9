urun = input("Ürün: ")
adet = int(input("Adet: "))
birim = 12.5
print("{} ürününden {} adet, toplam {} TL".format(urun, adet, adet * birim))
