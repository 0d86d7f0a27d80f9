liste = []
while len(liste) < 4
    eleman = input("Eleman girin: ")
    liste.append(eleman)
print("Liste doldu:", liste)
print("Ters sıra:", liste[::-1])
