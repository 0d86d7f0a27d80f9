ad = input("Adınız: ")
print "Merhaba", ad
