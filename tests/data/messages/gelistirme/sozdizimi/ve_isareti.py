a = int(input())
if a > 1 && a < 5:
    print('arada')
