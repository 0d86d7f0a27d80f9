saat = int(input("Saat (0-23): "))
if saat < 12:
    print("Günaydın")
elif saat < 18:
    print("İyi günler")
else:
    print("İyi geceler")
