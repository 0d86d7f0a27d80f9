import math
nokta1 = (0, 0)
nokta2 = (3 4)
dx = nokta2[0] - nokta1[0]
dy = nokta2[1] - nokta1[1]
uzaklik = math.sqrt(dx ** 2 + dy ** 2)
print("İki nokta arasındaki uzaklık:", uzaklik)
