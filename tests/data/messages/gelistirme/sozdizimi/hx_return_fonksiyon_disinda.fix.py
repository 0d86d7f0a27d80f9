def kup_al(x):
    sonuc = x * x * x
    return sonuc

sayi = int(input("Sayı: "))
print(sayi, "sayısının küpü:", kup_al(sayi))
