ad = input("Adın ne? ")
print "Merhaba", ad
print("Bugün nasılsın?")
