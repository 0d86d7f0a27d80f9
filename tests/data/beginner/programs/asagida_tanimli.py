print(mesaj)
mesaj = "Merhaba"
