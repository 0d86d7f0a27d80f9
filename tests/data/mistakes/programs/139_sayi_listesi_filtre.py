sayilar = [12, 7, 25, 3, 18, 40, 1]
buyukler = []
for sayi in sayilar:
    if sayi >= 10:
        buyukler.append(sayi)
print("10 ve üstü:", buyukler)
print("Adet:", len(buyukler))
print("Ortalama:", sum(buyukler) / len(buyukler))
