sayilar = [3, 8, 1, 9, 4]
en_buyuk = sayilar[0]
for s in sayilar:
        if s > en_buyuk:
            en_buyuk = s
print("En büyük:", en_buyuk)
