a = 3
print 'Sonuç', a * 2
