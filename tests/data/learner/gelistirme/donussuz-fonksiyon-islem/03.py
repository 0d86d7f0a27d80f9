def puan_hesapla(dogru, yanlis):
    print(dogru * 4 - yanlis)


denemeler = [(30, 5), (35, 2), (28, 10)]
toplam_puan = 0
for dogru, yanlis in denemeler:
    toplam_puan += puan_hesapla(dogru, yanlis)

print("Deneme sayısı:", len(denemeler))
print("Ortalama puan:", toplam_puan / len(denemeler))
