for sayi in range(1, 6):
    if sayi % 2 == 0:
        print(sayi, 'çift')
    else:
        print(sayi, 'tek')
