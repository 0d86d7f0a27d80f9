saat = input('Saat: ')
dakika = input('Dakika: ')
print(saat, dakika, sep=':')
