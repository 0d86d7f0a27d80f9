yas = int(float(input('Yaş: ')))
print(yas + 1)
