yas = int(input('Yaşın: '))
print(yas + 1)
