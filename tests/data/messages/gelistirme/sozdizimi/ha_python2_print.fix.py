sayi = int(input("Bir sayı girin: "))
for i in range(1, 11):
    print(sayi, "x", i, "=", sayi * i)
print("Çarpım tablosu bitti.")
