x = int(input('x: '))
y = 3 * x + 2
print('y =', y)
