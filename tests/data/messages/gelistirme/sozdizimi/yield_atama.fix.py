def sayac():
    yield 1
print('a')
