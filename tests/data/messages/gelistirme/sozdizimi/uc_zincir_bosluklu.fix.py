x = int(input('1-10 arası: '))
if 1 < x <= 10:
    print('Aralıkta')
