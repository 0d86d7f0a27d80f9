# Çarpım tablosu
n = int(input("Çarpım tablosu için sayı: "))
for i in range(1, 11:
    print(n, "x", i, "=", n * i)
print("Tablo bitti.")
