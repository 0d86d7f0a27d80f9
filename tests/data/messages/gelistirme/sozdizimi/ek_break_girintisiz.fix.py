while True:
    cevap = input('Çıkmak için h yaz: ')
    if cevap == 'h':
        break
print('Güle güle')
