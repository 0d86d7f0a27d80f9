n = 2
if n == 1:
    print('bir')
elif n = 2:
    print('iki')
