ad = input("Ad: ")
ders = input("Ders: ")
mesaj = ("Sayın " + ad + ", " + ders +
        " dersine kaydınız yapıldı.")
print(mesaj)
