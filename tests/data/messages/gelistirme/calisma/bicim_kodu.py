ad = 'Ali'
print(f'{ad:d}')
