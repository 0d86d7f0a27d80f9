import math
degerler = [10, 1, 100]
for d in degerler:
    print(d, "->", math.log(d))
