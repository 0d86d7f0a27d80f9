import * from math
kenar = float(input('Kenar: '))
print('Köşegen:', sqrt(2) * kenar)
