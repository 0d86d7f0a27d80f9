cumle = input('Bir cümle yaz: ')
kelimeler = cumle.split()
print(len(kelimeler), 'kelime')
