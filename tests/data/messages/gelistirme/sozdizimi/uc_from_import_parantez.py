from math import (sqrt, pi
r = float(input('Alan: '))
print('Yarıçap:', sqrt(r / pi))
