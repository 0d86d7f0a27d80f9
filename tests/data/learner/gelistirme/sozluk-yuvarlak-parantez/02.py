notlar = {"Kaan": 48, "Leyla": 77, "Mert": 91, "Nil": 35}

gecenler = []
kalanlar = []
for öğrenci in notlar:
    if notlar(öğrenci) >= 50:
        gecenler.append(öğrenci)
    else:
        kalanlar.append(öğrenci)

print("Geçenler:", gecenler)
print("Kalanlar:", kalanlar)
