yas = int(input('Yaş: '))
if yas < 0:
    raise ValueError, 'Yaş negatif olamaz'
print('Yaş:', yas)
