def bilgiler():
    return "Ali", 20

ad, yas, sehir = bilgiler()
print(ad, yas, sehir)
