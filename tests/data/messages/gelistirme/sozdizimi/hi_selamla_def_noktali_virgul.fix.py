def selamla(isim):
    return "Merhaba " + isim + "!"

ad = input("Adın: ")
print(selamla(ad))
print(selamla(ad.upper()))
