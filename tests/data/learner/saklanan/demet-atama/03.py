dersler = ("Matematik", "Fizik", "Kimya", "Biyoloji")
notlar = (55, 70, 40, 85)

for i in range(len(dersler)):
    print(i + 1, "-", dersler[i], ":", notlar[i])

sira = int(input("Düzeltilecek dersin numarası (0: yok): "))
if sira != 0:
    yeni_not = int(input("Yeni not: "))
    notlar[sira - 1] = yeni_not
    print(dersler[sira - 1], "notu güncellendi.")

print("Ortalama:", sum(notlar) / len(notlar))
