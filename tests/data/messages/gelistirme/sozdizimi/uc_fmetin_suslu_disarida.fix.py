sayi = int(input('Sayı: '))
kare = sayi ** 2
print(f'Karesi: {kare}')
