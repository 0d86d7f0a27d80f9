yas = int(input('Yaşın: '))
print('{} yaşındasın'.format(yas))
