urun = input("Ürün adı: ")
adet = int(input("Adet: "))
birim = float(input("Birim fiyat: "))
toplam = adet * birim
print("{} üründen {} adet aldınız, toplam {} TL".format(urun adet, toplam))
