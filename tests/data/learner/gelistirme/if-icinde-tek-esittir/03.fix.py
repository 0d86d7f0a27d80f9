def bolenleri_bul(sayi):
    bolenler = []
    for i in range(1, sayi + 1):
        if sayi % i == 0:
            bolenler.append(i)
    return bolenler


for s in [12, 17, 28]:
    b = bolenleri_bul(s)
    print(s, "sayısının bölenleri:", b)
    if len(b) == 2:
        print(s, "asal bir sayıdır.")
