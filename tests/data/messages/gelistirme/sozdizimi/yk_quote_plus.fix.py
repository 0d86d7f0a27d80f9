ad = 'Ece'
mesaj = "Merhaba" + ad
print(mesaj)
