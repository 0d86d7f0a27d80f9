

def daire_alani(yaricap):
    return math.pi * yaricap ** 2


def daire_cevresi(yaricap):
    return 2 * math.pi * yaricap


for r in [1, 2.5, 10]:
    print("Yarıçap:", r)
    print("  Alan:", round(daire_alani(r), 2))
    print("  Çevre:", round(daire_cevresi(r), 2))
