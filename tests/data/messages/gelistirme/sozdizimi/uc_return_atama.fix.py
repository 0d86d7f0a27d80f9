def ortalama(a, b):
    return (a + b) / 2
print(ortalama(int(input()), int(input())))
