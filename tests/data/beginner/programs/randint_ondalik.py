import random

print(random.randint(1.5, 3))
