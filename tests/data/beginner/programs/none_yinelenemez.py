def notlari_getir():
    notlar = [70, 80]

for n in notlari_getir():
    print(n)
