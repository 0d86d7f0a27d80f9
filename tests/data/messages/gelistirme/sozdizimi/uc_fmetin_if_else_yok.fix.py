a = int(input('a: '))
b = int(input('b: '))
print(f'Büyük olan: {a if a > b else b}')
