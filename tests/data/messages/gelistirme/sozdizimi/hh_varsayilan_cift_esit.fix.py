def selamla(isim, selam="Merhaba"):
    print(selam + ", " + isim + "!")

ad = input("Adın ne? ")
selamla(ad)
selamla(ad, "Günaydın")
