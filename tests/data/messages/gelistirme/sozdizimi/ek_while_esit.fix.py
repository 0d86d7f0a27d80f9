cevap = 'e'
while cevap == 'e':
    cevap = input('Devam edilsin mi? (e/h) ')
print('Bitti')
