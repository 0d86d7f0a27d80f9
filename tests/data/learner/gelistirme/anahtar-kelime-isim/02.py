class = "9-A"
ogretmen = "Nermin Hanım"
ogrenciler = ["Berk", "Ceren", "Doğa", "Ege"]
print("Şube:", class)
print("Sınıf öğretmeni:", ogretmen)
print("Öğrenci listesi:")
numara = 101
for o in ogrenciler:
    print(numara, o)
    numara += 1
