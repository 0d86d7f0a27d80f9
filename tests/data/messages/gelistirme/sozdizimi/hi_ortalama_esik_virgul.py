notlar = []
for i in range(3):
    n = float(input(f"{i+1}. not: "))
    notlar.append(n)
ortalama = sum(notlar) / len(notlar)
if ortalama >= 2,5:
    print("Geçtiniz, ortalama:", round(ortalama, 2))
else:
    print("Kaldınız, ortalama:", round(ortalama, 2))
