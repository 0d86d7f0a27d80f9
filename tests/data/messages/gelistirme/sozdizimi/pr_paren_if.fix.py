a = 3
b = 2
if (a > b):
    print('a')
