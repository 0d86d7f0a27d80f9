import math


def uzaklik(x1, y1, x2, y2):
    dx = x2 - x1
    dy = y2 - y1
    return math.sqrt(dx ** 2 + dy)


okul = (2, 7)
evler = {"Elif": (5, 11), "Kerem": (3, 1), "Selin": (-1, 3)}

for ad in evler:
    x, y = evler[ad]
    mesafe = uzaklik(okul[0], okul[1], x, y)
    print(ad, "okula", round(mesafe, 2), "km uzaklıkta.")
