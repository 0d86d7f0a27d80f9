def daire_alani(r):
    return 3.14 * r * r

yaricap = float(input("Yarıçap: "))
print("Alan:", daire_alani(yaricap))
