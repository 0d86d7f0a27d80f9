def mutlak(x):
    return x if x >= 0 else -x
sayi = int(input('Sayı: '))
print(mutlak(sayi))
