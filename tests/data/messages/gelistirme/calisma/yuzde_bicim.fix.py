ad = 'Ali'
print('Ad: %s' % ad)
