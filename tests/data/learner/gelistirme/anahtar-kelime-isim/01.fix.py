ogrenci = input("Öğrencinin adı: ")
notlar = []
for i in range(3):
    puan = int(input(str(i + 1) + ". sınav notu: "))
    notlar.append(puan)
ortalama = sum(notlar) / len(notlar)
print(ogrenci, "notları:", notlar)
print("Ortalama:", round(ortalama, 2))
if ortalama >= 50:
    print("Durum: Geçti")
else:
    print("Durum: Kaldı")
