def ortalama(liste):
    toplam = 0
    for x in liste:
	toplam += x
    return toplam / len(liste)

print("Ortalama:", ortalama([70, 85, 90]))
