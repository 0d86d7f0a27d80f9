ad = 'a'
ad = 1
print(ad)
