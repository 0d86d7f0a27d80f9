x = int(input())
if x > 0:
    print('artı')
elif:
    print('artı değil')
