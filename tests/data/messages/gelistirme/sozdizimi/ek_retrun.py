def kare(x):
    retrun x * x
sayi = int(input('Sayı: '))
print(kare(sayi))
