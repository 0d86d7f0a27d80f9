ev_fiyati = 2.750.000
pesinat = int(input('Peşinat yüzdesi: '))
print('Peşinat:', ev_fiyati * pesinat // 100, 'TL')
