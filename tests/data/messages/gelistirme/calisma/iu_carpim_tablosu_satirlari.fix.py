sayi = int(input("Çarpım tablosu için bir sayı: "))
print("--- Çarpım Tablosu ---")
for i in range(1, 6):
    print(str(sayi) + " x " + str(i) + " = " + str(sayi * i))
