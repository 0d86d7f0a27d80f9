notlar = []
for i in range(3):
    n = float(input("Not girin: "))
    notlar.append(n)
ortalama = sum(notlar) / len(notlar)
print(f"Ortalamanız: {ortalama:.2f")
