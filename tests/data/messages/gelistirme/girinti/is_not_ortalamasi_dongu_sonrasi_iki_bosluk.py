notlar = []
for i in range(3):
    n = int(input(f"{i + 1}. not: "))
    notlar.append(n)
  ortalama = sum(notlar) / len(notlar)
print("Ortalama:", ortalama)
