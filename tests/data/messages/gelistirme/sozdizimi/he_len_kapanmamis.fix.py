notlar = []
for i in range(3):
    notlar.append(int(input("Not gir: ")))
ortalama = sum(notlar) / len(notlar)
print("Ortalama:", ortalama)
