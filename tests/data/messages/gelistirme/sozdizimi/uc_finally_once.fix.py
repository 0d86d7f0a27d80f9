try:
    bolen = int(input('Bölen: '))
    print(100 / bolen)
except ZeroDivisionError:
    print('Sıfıra bölünmez')
finally:
    print('İşlem bitti')
