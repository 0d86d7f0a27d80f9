ad = input("Adın: ")
saat = int(input("Saat kaç? "))
if saat < 12:
    print(f"Günaydın {ad})
else:
    print(f"İyi günler {ad}")
