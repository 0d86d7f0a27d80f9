x = int(input('1-10 arası sayı: '))
if x >= 1 and x <= 10:
    print('Tamam')
