x = int(input())
if x < 0 veya x > 10:
    print('dış')
