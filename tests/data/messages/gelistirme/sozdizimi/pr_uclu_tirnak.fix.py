print('''Merhaba
dünya''')
print('son')
