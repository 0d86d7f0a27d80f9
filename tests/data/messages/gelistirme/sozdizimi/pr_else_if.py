x = int(input())
if x > 5:
    print('a')
else if x > 2:
    print('b')
