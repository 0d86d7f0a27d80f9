okul = {"9A": {"Ali": [70, 80]}, "9B": {"Can": [60, 90]}}
sinif = input("Sınıf: ")
ad = input("Öğrenci: ")
okul[sinif][ad].append(int(input("Yeni not: ")))
print(ad, "notları:", okul[sinif][ad])
