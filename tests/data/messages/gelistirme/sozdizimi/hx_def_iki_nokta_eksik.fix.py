def daire_alani(yaricap):
    return 3.14 * yaricap * yaricap

r = float(input("Yarıçap: "))
print("Alan:", daire_alani(r))
