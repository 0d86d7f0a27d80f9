notlar = []
for i in range(3):
    notlar.append(float(input(f"{i + 1}. not: ")))
ort = sum(notlar) / len(notlar)
print(f"Ortalama: {ort:.2f")
if ort >= 60:
    print("Geçtin")
else:
    print("Kaldın")
