toplam = 0
adet = 0
while adet < 3:
    try:
        toplam += int(input("Sayı: "))
        adet += 1
    except ValueError:
        print("Geçersiz, tekrar girin.")
print(f"Toplam: {toplam}")
print(f"Ortalama: {toplam / adet:.2f}")
