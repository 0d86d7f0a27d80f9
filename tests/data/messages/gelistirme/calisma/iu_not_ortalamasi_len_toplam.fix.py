notlar = []
for i in range(3):
    notlar.append(float(input(f"{i+1}. notu girin: ")))
toplam = sum(notlar)
ortalama = toplam / len(notlar)
print("Ortalama:", round(ortalama, 2))
