def ortalama_bul(notlar):
    toplam = 0
    for n in notlar:
        toplam = toplam + n
    return toplam / len(notlar)


matematik = [80, 65, 90]
fizik = [70, 75, 60, 95]
print("Matematik ortalaması:", ortalama_bul(matematik))
print("Fizik ortalaması:", ortalama_bul(fizik))
