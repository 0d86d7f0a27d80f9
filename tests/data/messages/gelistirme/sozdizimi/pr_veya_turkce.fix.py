x = int(input())
if x < 0 or x > 10:
    print('dış')
