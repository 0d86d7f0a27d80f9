a = 3
print 'Sonuç: %d' % a
