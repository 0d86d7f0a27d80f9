notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
sirali = sorted(reverse=True, notlar)
print("Büyükten küçüğe:", sirali)
