def selamla(isim="Misafir", mesaj):
    print(mesaj + ", " + isim + "!")

ad = input("Adınız: ")
selamla("Merhaba", ad)
selamla("Hoş geldin")
selamla(mesaj="Günaydın", isim=ad)
