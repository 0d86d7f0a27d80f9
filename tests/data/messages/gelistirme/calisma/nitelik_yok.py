ad = 'ali'
print(ad.buyuk())
