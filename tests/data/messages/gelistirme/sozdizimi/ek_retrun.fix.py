def kare(x):
    return x * x
sayi = int(input('Sayı: '))
print(kare(sayi))
