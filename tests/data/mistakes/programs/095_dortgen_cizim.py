genislik = 6
yukseklik = 3
for satir in range(yukseklik):
    if satir == 0 or satir == yukseklik - 1:
        print("#" * genislik)
    else:
        print("#" + " " * (genislik - 2) + "#")
