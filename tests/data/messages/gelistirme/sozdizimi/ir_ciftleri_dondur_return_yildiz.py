def ciftleri_bul(sayilar):
    sonuc = []
    for s in sayilar:
        if s % 2 == 0:
            sonuc.append(s)
    return *sonuc

liste = [int(x) for x in input("Sayılar: ").split()]
print("Çiftler:", ciftleri_bul(liste))
