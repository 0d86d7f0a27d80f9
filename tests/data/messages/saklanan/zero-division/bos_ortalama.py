def ortalama(liste):
    return sum(liste) / len(liste)

print(ortalama([4, 6]))
print(ortalama([]))
