ad = 'Ali'
print(ad[2])
