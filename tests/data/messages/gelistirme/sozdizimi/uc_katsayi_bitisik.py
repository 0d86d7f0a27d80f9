x = int(input('x: '))
y = 3x + 2
print('y =', y)
