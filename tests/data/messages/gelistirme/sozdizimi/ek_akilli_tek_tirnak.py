print(‘Günaydın’)
print('Bugün hava güzel')
