sayilar = input("Sayıları girin: ").split()
en_buyuk = int(sayilar[0])
for s in sayilar:
    if int(s) > en_buyuk:
        en_buyuk = int(s)
print("En büyük sayı:", en_buyuk)
