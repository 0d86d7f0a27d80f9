n = int(input())
if n == 1:
    print('bir')
elif n = 2:
    print('iki')
