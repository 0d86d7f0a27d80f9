yas = 5
print('Yaşın' yas)
