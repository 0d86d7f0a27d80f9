notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
toplam = sum(notlar)
ortalama = toplam / len(notlar)
print("Toplam:", toplam)
print("Ortalama:", round(ortalama, 2))
