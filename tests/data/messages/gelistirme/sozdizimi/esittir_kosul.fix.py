sayi = int(input())
if sayi == 10:
    print('on')
