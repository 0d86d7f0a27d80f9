toplam = 0
for i in range(3):
    try:
        n = int(input("Sayı: "))
    except ValueError:
        n = 0
    toplam += n
        print(f"Ara toplam: {toplam}")
print(f"Genel toplam: {toplam}")
