None = en_buyuk
for i in range(3):
    sayi = int(input(f"{i + 1}. sayı: "))
    if en_buyuk is None or sayi > en_buyuk:
        en_buyuk = sayi
print("En büyük sayı:", en_buyuk)
