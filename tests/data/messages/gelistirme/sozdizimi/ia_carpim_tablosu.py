sayi = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11:
    print(sayi, "x", i, "=", sayi * i)
print("Tablo bitti")
print("En büyük sonuç:", sayi * 10)
