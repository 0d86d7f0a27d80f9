x = int(input())
if x > 0:
    print('artı')
else:
    print('artı değil')
