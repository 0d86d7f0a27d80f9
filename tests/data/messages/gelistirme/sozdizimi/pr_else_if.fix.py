x = int(input())
if x > 5:
    print('a')
elif x > 2:
    print('b')
