a = int(input())
if a > 1 and a < 5:
    print('arada')
