yas = int(input())
durum = 'yetişkin' if yas >= 18
print(durum)
