yas = input()
print('Yaşınız ' + str(int(yas) + 1))
