x = int(input())
if x > 0 && x < 10:
    print('rakam')
