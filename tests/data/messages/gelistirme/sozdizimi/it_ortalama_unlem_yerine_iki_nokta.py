notlar = []
for i in range(3):
    notlar.append(int(input(f"{i + 1}. not: ")))
ortalama = sum(notlar) / len(notlar)
print(f"Ortalamanız: {ortalama!.2f}")
