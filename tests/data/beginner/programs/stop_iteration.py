sayilar = iter([1, 2])
print(next(sayilar))
print(next(sayilar))
print(next(sayilar))
