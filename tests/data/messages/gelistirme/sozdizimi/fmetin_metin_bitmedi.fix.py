ad = 'Ali'
print(f'{ad + "!"}')
