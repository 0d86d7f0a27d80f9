def rakam_toplamı(n):
    toplam = 0
    metin = str(n)
    for i in range(len(metin)):
        toplam = toplam + int(n[i])
    return toplam

for sayı in [125, 9081, 777]:
    print(sayı, "->", rakam_toplamı(sayı))
