fiyat = float(input('Fiyat: '))
indirim = fiyat * 20%
print('İndirimli fiyat:', fiyat - indirim)
