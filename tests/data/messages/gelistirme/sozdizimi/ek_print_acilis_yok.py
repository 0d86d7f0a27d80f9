ad = input('Adın: ')
print'Merhaba', ad)
