r = float(input('Yarıçap: '))
alan = 3.14 * r ** 2
print('Alan:', alan)
