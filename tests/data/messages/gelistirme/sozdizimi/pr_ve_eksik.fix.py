x = int(input())
if x > 5 and x < 10:
    print('arada')
