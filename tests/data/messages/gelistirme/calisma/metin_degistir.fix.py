ad = 'ali'
ad = 'A' + ad[1:]
print(ad)
