yas = int(input())
durum = 'yetişkin' if yas >= 18 else 'çocuk'
print(durum)
