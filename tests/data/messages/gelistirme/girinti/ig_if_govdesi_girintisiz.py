toplam = 0
for i in range(3):
    s = input(f"{i + 1}. sayıyı girin: ")
    if not s.lstrip("-").isdigit():
    print("Geçersiz giriş, bu sayı atlandı.")
    continue
    toplam += int(s)
print(f"Geçerli sayıların toplamı: {toplam}")
