# Öğrenci adları ve puanları
adlar = ["Ayşe", "Burak", "Cem", "Deniz"]
puanlar = [88, 75, 93, 61]

eslesmeler = zip(adlar, puanlar)

print("Sınıf listesi:")
for i in range(len(adlar)):
    ad, puan = eslesmeler[i]
    print(i + 1, "-", ad, ":", puan)

print("Öğrenci sayısı:", len(adlar))
