ad = 'Ali'
print(f'Merhaba {ad + '!'}')
