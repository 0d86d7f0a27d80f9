fiyat = float(input('Fiyat: '))
indirim = fiyat * 20 / 100
print('İndirimli fiyat:', fiyat - indirim)
