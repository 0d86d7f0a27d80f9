x = int(input())
eğer x > 3:
    print('a')
eğer x > 5:
    print('b')
