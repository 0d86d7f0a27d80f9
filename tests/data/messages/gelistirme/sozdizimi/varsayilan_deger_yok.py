def us(taban, kuvvet=):
    return taban ** kuvvet
print(us(2, 3))
