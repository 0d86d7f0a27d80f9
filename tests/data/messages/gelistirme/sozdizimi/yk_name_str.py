ad = 'Ece'
print('Merhaba ' ad)
