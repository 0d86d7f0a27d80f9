def hesap():
    from math import *
    return sqrt(4)
print(hesap())
