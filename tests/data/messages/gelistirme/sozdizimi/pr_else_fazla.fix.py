x = int(input())
if x > 0:
    print('+')
else:
    print('-')
