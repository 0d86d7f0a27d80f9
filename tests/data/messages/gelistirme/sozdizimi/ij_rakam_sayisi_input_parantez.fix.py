def rakam_sayisi(n):
    if n < 10:
        return 1
    return 1 + rakam_sayisi(n // 10)

sayi = int(input("Bir sayı girin: "))
print(sayi, "sayısı", rakam_sayisi(sayi), "basamaklı.")
