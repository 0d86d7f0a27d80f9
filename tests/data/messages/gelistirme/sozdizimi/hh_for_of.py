renkler = ["kırmızı", "yeşil", "mavi"]
sayac = 0
for renk of renkler:
    sayac += 1
    print(sayac, ". renk:", renk.upper())
