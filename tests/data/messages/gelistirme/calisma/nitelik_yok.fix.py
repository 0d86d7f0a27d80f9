ad = 'ali'
print(ad.upper())
