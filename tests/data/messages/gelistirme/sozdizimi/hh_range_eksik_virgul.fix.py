n = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    print(n, "x", i, "=", n * i)
print("Tablo bitti.")
print("Son çarpım:", n * 10)
