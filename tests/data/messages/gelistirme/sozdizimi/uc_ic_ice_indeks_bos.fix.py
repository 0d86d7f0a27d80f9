tablo = [[3, 8], [5, 1]]
print('Sağ alt:', tablo[1][1])
