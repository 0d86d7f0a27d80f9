def ortalama(notlar):
    toplam = 0
    for n in notlar:
        toplam += n
    return toplam / len(notlar)

notlar = [70, 85, 90]
print("Ortalama:", ortalama(notlar))
