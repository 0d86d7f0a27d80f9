notlar = []
for i in range(4):
    notlar.append(int(input(f"{i + 1}. sınav notu: ")))
notlar.remove(min)
ortalama = sum(notlar) / len(notlar)
print(f"En düşük not atıldıktan sonra ortalama: {ortalama:.2f}")
