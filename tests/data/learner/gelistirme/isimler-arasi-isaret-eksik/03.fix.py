def not_ortalamasi(notlar):
    toplam = 0
    for n in notlar:
        toplam = toplam + n
    return toplam / len(notlar)


sinif_a = [78, 84, 69, 90]
sinif_b = [55, 92, 71]
print("A şubesi ortalaması:", not_ortalamasi(sinif_a))
print("B şubesi ortalaması:", round(not_ortalamasi(sinif_b), 2))
