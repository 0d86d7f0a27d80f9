x = int(input())
if x > 0 ve x < 10:
    print('rakam')
