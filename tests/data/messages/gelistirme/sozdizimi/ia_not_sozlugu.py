notlar = {
    "Ali": 75,
    "Ayşe": 92,
    "Mehmet": 48,
    "Zeynep": 66
for isim in notlar:
    if notlar[isim] >= 50:
        print(isim, "geçti")
    else:
        print(isim, "kaldı")
