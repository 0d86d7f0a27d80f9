def ortalama_al(sayilar):
    toplam = 0
    adet = 0
    for s in sayilar:
        toplam += s
        adet += 1
    ortalama = toplam / adet
    return ortalama


boylar = [172, 165, 180, 158, 169]
kilolar = [68, 55, 82, 50, 61]

print("Boy ortalaması:", ortalama_al(boylar), "cm")
print("Kilo ortalaması:", ortalama_al(kilolar), "kg")
