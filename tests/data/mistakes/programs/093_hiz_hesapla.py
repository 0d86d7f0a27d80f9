def ortalama_hiz(yol, sure):
    return yol / sure


yolculuklar = [(120, 1.5), (300, 4), (45, 0.5)]
for yol, sure in yolculuklar:
    hiz = ortalama_hiz(yol, sure)
    print(yol, "km", sure, "saatte: hız", hiz, "km/s")
