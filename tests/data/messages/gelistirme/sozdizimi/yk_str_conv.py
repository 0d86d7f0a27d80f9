yas = 15
print('Yaş: ' + str(yas)
