kup = lambda x: return x ** 3
sayi = int(input('Sayı: '))
print(kup(sayi))
