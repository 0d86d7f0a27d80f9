baslik = input("Başlık girin: ")
cizgi = "-" * 20
print(cizgi)
print(baslik.upper())
print(cizgi)
