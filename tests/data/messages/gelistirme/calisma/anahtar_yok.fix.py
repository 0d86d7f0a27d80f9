fiyat = {'elma': 5}
print(fiyat.get('armut'))
