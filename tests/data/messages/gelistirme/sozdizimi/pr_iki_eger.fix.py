x = int(input())
if x > 3:
    print('a')
if x > 5:
    print('b')
