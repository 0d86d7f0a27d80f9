notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
sum(notlar) = toplam
ortalama = toplam / len(notlar)
print("Toplam:", toplam)
print("Ortalama:", round(ortalama, 2))
