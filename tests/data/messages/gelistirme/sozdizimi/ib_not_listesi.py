notlar = [45, 100, 78, 100, 60]
yuzler = 0
for n in notlar:
    if n = 100:
        yuzler += 1
print("100 alan öğrenci sayısı:", yuzler)
ortalama = sum(notlar) / len(notlar)
print("Sınıf ortalaması:", ortalama)
