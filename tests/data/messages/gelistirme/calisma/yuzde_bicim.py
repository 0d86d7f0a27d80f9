ad = 'Ali'
print('Ad: ' % ad)
