a = 1
del 1
print('bitti')
