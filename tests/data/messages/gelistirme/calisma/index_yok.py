liste = ['a', 'b']
print(liste.index('c'))
