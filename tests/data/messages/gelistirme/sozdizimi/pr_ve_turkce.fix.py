x = int(input())
if x > 0 and x < 10:
    print('rakam')
