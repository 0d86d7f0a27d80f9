liste = ['a', 'b']
print(liste.index('b'))
