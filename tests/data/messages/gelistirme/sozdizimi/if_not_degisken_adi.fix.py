notlar = {"Ali": 45, "Ayşe": 78, "Can": 62}
ad = input("Öğrenci adı: ")
notu = notlar.get(ad, 0)
if notu >= 50:
    print(ad, "geçti, notu:", notu)
else:
    print(ad, "kaldı")
