notlar = []
for i in range(3):
    notlar.append(int(input("Not girin: ")))
ortalama = notlar / len(notlar)
print(f"Ortalamanız: {ortalama:.2f}")
