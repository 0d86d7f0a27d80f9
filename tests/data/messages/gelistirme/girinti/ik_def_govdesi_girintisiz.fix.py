def tersle(liste):
    yeni = liste[::-1]
    return yeni

kelime_listesi = input("Kelimeler: ").split()
print("Ters:", tersle(kelime_listesi))
