def basamak_sayisi(n):
    return len(str(n))


sayilar = [7, 42, 1905, 123456]
for s in sayilar:
    print(s, "sayısı", basamak_sayisi(s), "basamaklı")

en_cok = 0
for s in sayilar:
    if basamak_sayisi(s) > en_cok:
        en_cok = basamak_sayisi(s)
print("En çok basamak:", en_cok)
