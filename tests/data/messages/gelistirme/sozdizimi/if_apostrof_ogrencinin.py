notlar = {"Ali": [80, 90], "Ayşe": [70, 75]}
ad = input("Ad: ")
if ad in notlar:
    ort = sum(notlar[ad]) / len(notlar[ad])
    print('Öğrenci'nin ortalaması:', ort)
else:
    print("Bulunamadı")
