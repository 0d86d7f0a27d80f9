yas = input()
print('Yaşınız ' + yas + 1)
