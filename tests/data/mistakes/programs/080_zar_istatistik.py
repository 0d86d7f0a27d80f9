import random

random.seed(11)
sayilar = {}
for i in range(30):
    zar = random.randint(1, 6)
    sayilar[zar] = sayilar.get(zar, 0) + 1
for yuz in sorted(sayilar):
    print(yuz, ":", "#" * sayilar[yuz])
