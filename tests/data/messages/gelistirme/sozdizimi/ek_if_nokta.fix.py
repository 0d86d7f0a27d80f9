sayi = int(input())
if sayi > 0:
    print('Pozitif')
