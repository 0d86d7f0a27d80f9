toplam = 0
for i in range(3):
sayı = int(input("Sayı girin: "))
    toplam += sayı
print(f"Toplam: {toplam}")
