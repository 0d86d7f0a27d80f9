def selamla(ad)
    print("Merhaba", ad)
    print("Derse hoş geldin!")

isim = input("Adınız: ")
selamla(isim)
