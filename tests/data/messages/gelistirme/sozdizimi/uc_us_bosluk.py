kenar = int(input('Kenar: '))
hacim = kenar * * 3
print('Küpün hacmi:', hacim)
