# girdi: Elif
def selamla(isim, saat):
    if saat < 12:
        return "Günaydın " + isim
    return "İyi günler " + isim


ad = input("Adınız: ")
print(selamla(ad, 9))
print(selamla(ad, 15))
