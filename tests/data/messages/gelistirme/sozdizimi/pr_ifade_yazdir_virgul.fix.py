a = 5
print('a nın karesi', a*a)
