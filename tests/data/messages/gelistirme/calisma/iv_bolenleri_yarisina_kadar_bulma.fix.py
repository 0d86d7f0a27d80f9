sayi = int(input("Bir sayı girin: "))
bolenler = []
for b in range(1, sayi // 2 + 1):
    if sayi % b == 0:
        bolenler.append(b)
bolenler.append(sayi)
print(f"{sayi} sayısının bölenleri: {bolenler}")
