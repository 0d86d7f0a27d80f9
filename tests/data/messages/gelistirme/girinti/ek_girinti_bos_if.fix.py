sayi = int(input())
if sayi < 0:
    pass
else:
    print('Negatif değil')
