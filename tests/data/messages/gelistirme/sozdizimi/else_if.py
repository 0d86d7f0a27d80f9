x = int(input())
if x > 0:
    print('artı')
else if x < 0:
    print('eksi')
