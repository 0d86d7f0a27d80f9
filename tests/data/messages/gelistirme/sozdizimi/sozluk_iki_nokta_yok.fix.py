fiyat = {'elma': 5, 'armut': 7}
print(fiyat)
