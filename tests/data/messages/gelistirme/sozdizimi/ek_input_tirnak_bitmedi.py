yas = int(input('Yaşını yaz: ))
print('Gelecek yıl', yas + 1, 'yaşında olacaksın')
