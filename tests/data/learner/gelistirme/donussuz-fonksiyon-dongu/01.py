def cift_olanlar(liste):
    sonuc = []
    for s in liste:
        if s % 2 == 0:
            sonuc.append(s)


sayilar = [3, 8, 15, 22, 7, 40, 11]
print("Tüm sayılar:", sayilar)
print("Çift sayılar:")
for s in cift_olanlar(sayilar):
    print(" ", s)
