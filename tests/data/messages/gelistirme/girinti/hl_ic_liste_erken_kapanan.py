tablo = [
    [1, 2, 3],
    [4, 5], 6],
    [7, 8, 9],
]
k = int(input("Çarpan: "))
for satir in tablo:
    print([x * k for x in satir],
          "toplam:", sum(satir) * k)
