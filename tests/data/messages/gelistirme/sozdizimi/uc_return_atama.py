def ortalama(a, b):
    return (sonuc = (a + b) / 2)
print(ortalama(int(input()), int(input())))
