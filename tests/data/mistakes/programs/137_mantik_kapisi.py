def ve(a, b):
    return a and b


def veya(a, b):
    return a or b


for a in [True, False]:
    for b in [True, False]:
        print(a, b, "VE:", ve(a, b), "VEYA:", veya(a, b))
