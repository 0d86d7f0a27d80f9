notlar = {"Ali": 45, "Ayşe": 78, "Can": 62}
ad = input("Öğrenci adı: ")
not = notlar.get(ad, 0)
if not >= 50:
    print(ad, "geçti, notu:", not)
else:
    print(ad, "kaldı")
