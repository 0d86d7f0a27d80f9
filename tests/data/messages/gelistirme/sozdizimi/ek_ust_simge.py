r = float(input('Yarıçap: '))
alan = 3.14 * r²
print('Alan:', alan)
