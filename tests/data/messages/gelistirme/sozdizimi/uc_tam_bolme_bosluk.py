dakika = int(input('Dakika: '))
saat = dakika / / 60
print(saat, 'saat', dakika % 60, 'dakika')
