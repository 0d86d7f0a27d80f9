def us_al(taban, us=2):
    sonuc = 1
    for i in range(us):
        sonuc = sonuc * taban
    return sonuc

sayi = int(input("Sayı: "))
print("Karesi:", us_al(taban=sayi))
print("Küpü:", us_al(sayi, 3))
