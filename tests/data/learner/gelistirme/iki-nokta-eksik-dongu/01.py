sayi = int(input("Çarpım tablosu için bir sayı girin: "))
print("-" * 20)
print(sayi, "sayısının çarpım tablosu")
print("-" * 20)
toplam = 0
for i in range(1, 11)
    carpim = sayi * i
    toplam = toplam + carpim
    print(sayi, "x", i, "=", carpim)
print("-" * 20)
print("Tablodaki sayıların toplamı:", toplam)
