def selamla(ad="Ali", yas):
    print(ad, yas)
