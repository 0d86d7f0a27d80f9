def daire_alani(r, pi=3.14):
    alan = pi * r * r
        return alan

def daire_cevresi(r, pi=3.14):
    return 2 * pi * r

yaricap = float(input("Yarıçap: "))
print("Alan:", daire_alani(yaricap))
print("Çevre:", daire_cevresi(yaricap, pi=3.14159))
