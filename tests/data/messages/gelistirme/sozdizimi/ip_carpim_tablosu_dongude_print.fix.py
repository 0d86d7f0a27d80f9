sayi = int(input("Hangi sayının çarpım tablosu? "))
print("---", sayi, "çarpım tablosu ---")
for i in range(1, 11):
    print(sayi, "x", i, "=", sayi * i)
