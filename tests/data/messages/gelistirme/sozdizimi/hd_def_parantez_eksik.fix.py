def selamla(isim):
    print("Merhaba", isim)
    print("Hoş geldin!")

ad = input("Adın: ")
selamla(ad)
