def bilgi_yaz():
    ogrenci = {"ad": "Zeynep", "yas": 19]
    print(ogrenci["ad"], ogrenci["yas"])

bilgi_yaz()
