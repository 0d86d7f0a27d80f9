print 'a'
print 'b'
