sehir = input('Şehir: ')
print('Bugün hava çok
güzel', sehir)
