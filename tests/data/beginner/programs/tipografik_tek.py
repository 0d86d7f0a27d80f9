mesaj = ‘Günaydın’
print(mesaj)
