sicaklik = int(input('Sıcaklık: '))
if not sicaklik > 30:
    print('Hava serin')
