sayilar = [4, 7, 12, 9, 15]
for s in sayilar:
    print("Kontrol ediliyor:", s)
    if s > 10:
        print("10'dan büyük ilk sayı:", s)
        break
