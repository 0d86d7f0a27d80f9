// Çarpım tablosu
sayi = int(input("Sayı: "))
for i in range(1, 11):
    print(sayi, "x", i, "=", sayi * i)
print("Tablo bitti")
