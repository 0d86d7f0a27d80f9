kup = lambda x: x ** 3
sayi = int(input('Sayı: '))
print(kup(sayi))
