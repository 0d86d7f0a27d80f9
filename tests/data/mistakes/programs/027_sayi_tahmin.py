import random

random.seed(3)
tutulan = random.randint(1, 20)
tahminler = [10, 15, 5, tutulan]
for tahmin in tahminler:
    if tahmin < tutulan:
        print(tahmin, "küçük")
    elif tahmin > tutulan:
        print(tahmin, "büyük")
    else:
        print("Bildiniz! Sayı", tutulan)
        break
