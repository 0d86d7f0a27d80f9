liste = [1, 2, 2, 3, 4, 4, 4, 5]
tekil = []
for eleman in liste:
    if eleman not in tekil:
        tekil.append(eleman)
print("Tekrarsız:", tekil)
print("Silinen:", len(liste) - len(tekil))
