x = int(input())
eğer x > 3:
    print('büyük')
