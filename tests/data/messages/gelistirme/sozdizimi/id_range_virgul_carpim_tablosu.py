sayı = int(input("Çarpım tablosu için bir sayı girin: "))
print(sayı, "sayısının çarpım tablosu")
for i in range(1 11):
    print(sayı, "x", i, "=", sayı * i)
print("Tablo bitti.")
