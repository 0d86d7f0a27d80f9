def istatistik(liste):
    toplam = sum(liste)
    ortalama = toplam / len(liste)
    print("Toplam:", toplam)
    print("Ortalama:", ortalama)
    print("En büyük:", max(liste))
    print("En küçük:", min(liste))


boylar = [162, 175, 158, 181, 169]
print("Sınıftaki öğrencilerin boyları:", boylar)
istatistik(boylar)
