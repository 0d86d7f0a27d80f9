saat = int(input("Saat: "))
if saat < 12:
    print("Günaydın")
değilse eğer saat < 18:
    print("İyi günler")
else:
    print("İyi akşamlar")
