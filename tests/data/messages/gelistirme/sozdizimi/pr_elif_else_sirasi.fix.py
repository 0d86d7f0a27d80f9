x = int(input())
if x > 0:
    print('+')
elif x < 0:
    print('-')
else:
    print('0')
