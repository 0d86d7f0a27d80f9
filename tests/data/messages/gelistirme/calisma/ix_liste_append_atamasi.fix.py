notlar = []
for i in range(3):
    n = int(input(f"{i + 1}. notu girin: "))
    notlar.append(n)
print("Notlar:", notlar)
print("Ortalama:", sum(notlar) / len(notlar))
