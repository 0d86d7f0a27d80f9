from math import *
kenar = float(input('Kenar: '))
print('Köşegen:', sqrt(2) * kenar)
