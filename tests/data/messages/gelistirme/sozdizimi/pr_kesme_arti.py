n = 90
mesaj = 'Ayşe'nin notu: ' + str(n)
print(mesaj)
