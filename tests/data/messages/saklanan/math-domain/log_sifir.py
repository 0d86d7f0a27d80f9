import math
degerler = [10, 1, 0]
for d in degerler:
    print(d, "->", math.log(d))
