x = int(input())
if x == 1:
    print('bir')
elif x == 2:
    print('iki')
