print "Merhaba"
