for i in range(1, 4):
    for j in range(1, 4):
        print(i, "x", j, "=", i x j)
    print("---")
print("Tablo bitti.")
