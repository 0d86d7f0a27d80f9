puanlar = {"Ece": 100, "Mert": 85, "Sude": 100, "Arda": 60}
for isim in puanlar:
    puan = puanlar[isim]
    if puan < 70:
        print(isim, ": daha çok çalışmalı")
    elif puan == 100:
        print(isim, ": tam puan, tebrikler!")
    else:
        print(isim, ": güzel bir sonuç")
