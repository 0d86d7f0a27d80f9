with open('liste.txt', 'w') dosya:
    dosya.write(input('Not: '))
print('Yazıldı')
