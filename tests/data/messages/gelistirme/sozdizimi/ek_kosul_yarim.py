x = int(input('1-10 arası sayı: '))
if x >= 1 and <= 10:
    print('Tamam')
