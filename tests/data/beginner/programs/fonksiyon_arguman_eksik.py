def selamla(isim, yas):
    print("Merhaba", isim, yas)

selamla("Elif")
