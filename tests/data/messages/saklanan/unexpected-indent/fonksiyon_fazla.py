def ortalama(a, b):
    toplam = a + b
        sonuc = toplam / 2
    return sonuc

print(ortalama(4, 8))
