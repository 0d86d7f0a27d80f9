yas = int(input('Yaşın: '))
print(f'{} yaşındasın'.format(yas))
