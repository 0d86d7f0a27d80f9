sayi = int(input())
if sayi < 0:
else:
    print('Negatif değil')
