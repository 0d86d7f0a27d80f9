ad = 'Ali'
print('Merhaba', ad)
