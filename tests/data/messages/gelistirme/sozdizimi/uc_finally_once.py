try:
    bolen = int(input('Bölen: '))
    print(100 / bolen)
finally:
    print('İşlem bitti')
except ZeroDivisionError:
    print('Sıfıra bölünmez')
