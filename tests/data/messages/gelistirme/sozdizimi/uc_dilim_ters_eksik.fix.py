kelime = input('Kelime: ')
ters = kelime[::-1]
print(ters)
