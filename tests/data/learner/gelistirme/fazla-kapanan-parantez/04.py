tablo = [[3, 8, 1], [9, 4, 7], [2, 6, 5]]]
satir_no = 1
for satir in tablo:
    satir_toplami = 0
    for eleman in satir:
        satir_toplami = satir_toplami + eleman
    print(satir_no, ". satırın toplamı:", satir_toplami)
    satir_no = satir_no + 1
print("Köşegen:", tablo[0][0], tablo[1][1], tablo[2][2])
