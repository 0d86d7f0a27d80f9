fiyat = {'elma': 5}
print(fiyat['armut'])
