def us(taban, kuvvet=2):
    return taban ** kuvvet
print(us(2, 3))
