x = int(input())
eğer x > 0:
    print('artı')
