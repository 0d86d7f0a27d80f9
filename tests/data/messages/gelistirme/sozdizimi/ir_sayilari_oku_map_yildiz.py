sayilar = *map(int, input("Sayıları girin: ").split())
toplam = 0
for s in sayilar:
    toplam += s
print("Toplam:", toplam)
print("Adet:", len(sayilar))
