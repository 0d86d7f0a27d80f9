ust = int(input("Üst sınır: "))
for i in range(2, 10):
    if i <= ust:
        print(i, "x", i, "=", i * i)
print("Bitti")
