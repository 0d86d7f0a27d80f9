yas = int(input('Yaş: '))
print(yas + 1)
