sayi = int(input())
İf sayi > 0:
    print('Pozitif')
