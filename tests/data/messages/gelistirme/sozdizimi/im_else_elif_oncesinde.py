saat = int(input("Saat (0-23): "))
if saat < 12:
    print("Günaydın")
else:
    print("İyi geceler")
elif saat < 18:
    print("İyi günler")
