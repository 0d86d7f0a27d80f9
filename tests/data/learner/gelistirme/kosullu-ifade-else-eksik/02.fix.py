sayilar = [7, 10, 15, 22, 31, 40]
cift_adet = 0
for sayi in sayilar:
    print(sayi, "çift" if sayi % 2 == 0 else "tek")
    if sayi % 2 == 0:
        cift_adet += 1
print("Toplam", cift_adet, "çift sayı var.")
print("Toplam", len(sayilar) - cift_adet, "tek sayı var.")
