x = int(input())
If x > 3:
    print('büyük')
