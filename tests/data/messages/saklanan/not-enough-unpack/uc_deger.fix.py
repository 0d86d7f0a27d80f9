def bilgiler():
    return "Ali", 20, "Bursa"

ad, yas, sehir = bilgiler()
print(ad, yas, sehir)
