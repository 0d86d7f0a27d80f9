avogadro = 6.02e23
mol = float(input('Mol: '))
print('Tanecik:', mol * avogadro)
