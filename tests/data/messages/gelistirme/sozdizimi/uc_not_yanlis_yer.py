sicaklik = int(input('Sıcaklık: '))
if sicaklik not > 30:
    print('Hava serin')
