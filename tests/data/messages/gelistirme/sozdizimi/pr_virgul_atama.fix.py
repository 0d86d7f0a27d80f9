ad = input()
mesaj = 'Merhaba' + ad
print(mesaj)
