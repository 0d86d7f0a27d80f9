def selamla(isim, selam="Merhaba"):
    print(selam + ", " + isim + "!")

isim = input("Adınız: ")
while isim.strip() == "":
    isim = input("Ad boş olamaz, tekrar girin: ")
selamla(isim)
selamla(isim, "Günaydın")
