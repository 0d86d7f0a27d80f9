yaricap = float(input('Yarıçap: '))
alan = 3.14159 * yaricap ** 2
print(f'Alan: {alan:.2f} cm²')
