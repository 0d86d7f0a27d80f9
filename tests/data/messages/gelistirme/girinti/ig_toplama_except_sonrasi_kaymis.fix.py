toplam = 0
for i in range(3):
    s = input("Sayı girin: ")
    try:
        n = int(s)
    except ValueError:
        print(f"{s} geçersiz, atlanıyor.")
        continue
    toplam += n
print(f"Toplam: {toplam}")
