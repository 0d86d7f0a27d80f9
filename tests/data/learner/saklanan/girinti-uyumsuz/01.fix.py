def ortalama_bul(notlar):
    toplam = 0
    for n in notlar:
        toplam = toplam + n
    ortalama = toplam / len(notlar)
    return ortalama


matematik = [70, 85, 90, 45]
fizik = [60, 55, 80]

print("Matematik ortalaması:", ortalama_bul(matematik))
print("Fizik ortalaması:", ortalama_bul(fizik))
