with open('liste.txt', 'w') as dosya:
    dosya.write(input('Not: '))
print('Yazıldı')
