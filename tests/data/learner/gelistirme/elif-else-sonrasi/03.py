def sayi_turu(sayi):
    if sayi == 0:
        return "sıfır"
    else:
        return "tek"
    elif sayi % 2 == 0:
        return "çift"


sayilar = [4, 0, 7, 12, 19]
cift_adet = 0
for s in sayilar:
    tur = sayi_turu(s)
    print(s, "sayısı", tur)
    if tur == "çift":
        cift_adet += 1
print("Çift sayı adedi:", cift_adet)
