x = 3
if x > 2: print('büyük')
    print('bitti')
