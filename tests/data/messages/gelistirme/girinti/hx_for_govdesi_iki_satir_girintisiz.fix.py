n = int(input("Kaçın çarpım tablosu? "))
for i in range(1, 6):
    carpim = n * i
    print(n, "x", i, "=", carpim)
print("Tablo bitti.")
