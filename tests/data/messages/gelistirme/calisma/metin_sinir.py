ad = 'Ali'
print(ad[3])
