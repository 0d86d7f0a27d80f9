sayilar = [12, 5, -3, 0]
for x in sayilar:
    if x > 0:
        if x > 10:
            print(x, "iki basamaklı pozitif")
        print(x, "pozitif")
    elif x < 0:
        print(x, "negatif")
    else:
        print(x, "sıfır")
