ad = input('Adın: ')
print('Merhaba', ad)
print('Hoş geldin!')
