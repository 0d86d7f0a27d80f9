isim = input("İsminiz: ")
saat = int(input("Saat kaç (0-23)? "))
if saat < 12:
    print(f"Günaydın {isim!}")
else:
    print(f"İyi günler {isim}!")
