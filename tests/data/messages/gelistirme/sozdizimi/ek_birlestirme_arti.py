ad = input('Adın: ')
mesaj = 'Sayın ' + ad ' hoş geldiniz'
print(mesaj)
