ogrenci = input("Öğrencinin adı: ")
notlar = []
for i in range(3):
    not = int(input(str(i + 1) + ". sınav notu: "))
    notlar.append(not)
ortalama = sum(notlar) / len(notlar)
print(ogrenci, "notları:", notlar)
print("Ortalama:", round(ortalama, 2))
if ortalama >= 50:
    print("Durum: Geçti")
else:
    print("Durum: Kaldı")
