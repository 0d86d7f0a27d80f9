fiyatlar = {"elma": 12, "armut": 15, "muz": 30}
butce = int(input("Bütçeniz: "))
for meyve, fiyat in fiyatlar.items():
    if fiyat <= butce:
        print(meyve, "alınabilir")
    else:
    print(meyve, "için para yetmiyor")
