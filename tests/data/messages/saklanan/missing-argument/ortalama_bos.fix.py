def ortalama(liste):
    return sum(liste) / len(liste)

notlar = [60, 80]
print("Ortalama:", ortalama(notlar))
