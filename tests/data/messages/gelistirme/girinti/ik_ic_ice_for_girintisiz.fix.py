tablo = []
n = int(input("Tablo boyutu: "))
for i in range(1, n + 1):
    satir = []
    for j in range(1, n + 1):
        satir.append(i * j)
    tablo.append(satir)
for satir in tablo:
    print(satir)
