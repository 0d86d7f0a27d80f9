nufus = 1500000
yillik_artis = 0.02
for yil in range(1, 4):
    nufus = nufus * (1 + yillik_artis)
    print(yil, ". yıl nüfus:", int(nufus))
