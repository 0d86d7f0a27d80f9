a = 1
b = 2
print(f'{a if b else 0}')
