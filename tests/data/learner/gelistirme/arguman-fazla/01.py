def ortalama(liste):
    toplam = 0
    for sayi in liste:
        toplam = toplam + sayi
    return toplam / len(liste)


fizik = [60, 75, 80, 95]
print("Fizik ortalaması:", ortalama(fizik))
print("Matematik ortalaması:", ortalama(70, 85, 90))
