print('a')
print('b')
