from math import *
def hesap():
    return sqrt(4)
print(hesap())
