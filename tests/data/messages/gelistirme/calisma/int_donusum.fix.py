yas = float(input('Yaş: '))
print(yas + 1)
