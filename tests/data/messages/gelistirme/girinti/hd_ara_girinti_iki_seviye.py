def ortalama(liste):
    toplam = 0
    for x in liste:
        toplam += x
  return toplam / len(liste)

notlar = [70, 80, 90]
print("Ortalama:", ortalama(notlar))
