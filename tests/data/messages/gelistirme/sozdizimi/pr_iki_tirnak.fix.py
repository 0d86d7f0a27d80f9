print('Merhaba')
print('Dünya')
