notlar = []
for i in range(3):
    notlar.append(int(input(str(i + 1) + ". not: ")))
ortalama = round(sum(notlar) / len(notlar), 2)
print("Notlar:", notlar)
print("Ortalama:", ortalama)
