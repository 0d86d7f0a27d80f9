x = int(input())
if x > 5 and < 10:
    print('arada')
