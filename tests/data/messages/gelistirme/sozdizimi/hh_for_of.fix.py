renkler = ["kırmızı", "yeşil", "mavi"]
sayac = 0
for renk in renkler:
    sayac += 1
    print(sayac, ". renk:", renk.upper())
