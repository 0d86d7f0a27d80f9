sayilar = [3, 8, 1, 12, 5]
en_buyuk = sayilar[0]
for s in sayilar:
    if s > en_buyuk:
print("En büyük sayı:", en_buyuk)
