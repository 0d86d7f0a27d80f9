toplam = 0
for i in range(1, 6):
    sayı = int(input(f"{i}. sayı: "))
    toplam += sayı
print(f"Toplam: {toplam}")
