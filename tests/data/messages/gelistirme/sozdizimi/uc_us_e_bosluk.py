avogadro = 6.02e 23
mol = float(input('Mol: '))
print('Tanecik:', mol * avogadro)
