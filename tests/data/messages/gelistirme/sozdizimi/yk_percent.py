toplam = 50
adet = 4
yuzde = toplam / (adet * 100
print(yuzde)
