n = int(input("Tablo boyutu: "))
for i in range(1, n + 1):
    satir = ""
    for j in range(1, n + 1):
        satir += str(i * j) + " "
      print(satir)
print("Tablo bitti")
