ad = 'Ali'
print(ad)
