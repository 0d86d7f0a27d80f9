for i in range(1, 4):
    satır = ""
    for j in range(1, 4):
        satır += str(i * j) + " "
     print(satır)
print("Çarpım tablosu bitti")
