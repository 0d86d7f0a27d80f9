for i in range(1, 6):
    satir = ""
    for j in range(1, 6):
        satir = satir + str(i * j) + " "
    print(satir)
print("Tablo bitti")
