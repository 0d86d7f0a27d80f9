yas = 15
print('Yaşınız: , yas)
