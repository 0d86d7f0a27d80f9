kelime = input('Kelime: ')
ters = kelime[::-]
print(ters)
