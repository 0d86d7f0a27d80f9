print('Merhaba)
print('Dünya)
