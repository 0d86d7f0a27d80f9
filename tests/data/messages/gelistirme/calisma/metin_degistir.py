ad = 'ali'
ad[0] = 'A'
print(ad)
