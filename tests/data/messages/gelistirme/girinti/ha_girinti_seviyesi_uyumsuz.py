sayilar = [3, 8, 12, 5, 20]
buyukler = []
for sayi in sayilar:
    if sayi > 6:
        buyukler.append(sayi)
   print("Kontrol edildi:", sayi)
print("6'dan büyükler:", buyukler)
