ogrenciler = [["Ayşe", 85], ["Mert", 72], ["Selin", 93]]
ad = input("Yeni öğrenci adı: ")
puan = int(input("Puanı: "))
ogrenciler.append([ad, puan])
ogrenciler.sort(key=lambda x: x[1])
for o in ogrenciler:
    print(o[0], o[1])
