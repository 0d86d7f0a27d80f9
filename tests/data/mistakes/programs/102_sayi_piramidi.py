yukseklik = 4
for i in range(1, yukseklik + 1):
    bosluk = " " * (yukseklik - i)
    sayilar = ""
    for j in range(1, i + 1):
        sayilar += str(j)
    print(bosluk + sayilar)
