def ters(liste):
    if len(liste) == 0:
        return []
    return [liste[-1]] + ters(liste[:-1])


print(ters([1, 2, 3, 4, 5]))
print(ters(["a", "b", "c"]))
