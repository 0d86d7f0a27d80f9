x = int(input())
if x > 0:
    print('artı')
elif x < 0:
    print('eksi')
