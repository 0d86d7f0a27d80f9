def pozitifler(liste):
    sonuc = []
    for x in liste:
        if x > 0:
            sonuc.append(x)
    return sonuc

sayilar = []
for i in range(4):
    sayilar.append(int(input("Sayı: ")))
print("Pozitif olanlar:", pozitifler(sayilar))
