notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
sirali = sorted(notlar, reverse=True)
print("Büyükten küçüğe:", sirali)
