x = int(input())
if x > 0:
    print('artı')
else x < 0:
    print('eksi')
