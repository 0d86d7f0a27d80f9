def faktoriyel(n):
    sonuc = 1
    for i in range(n):
        sonuc = sonuc * (i + 1)
    return sonuc

for sayi in [3, 5, 7]:
    print(sayi, "sayısının faktöriyeli:", faktoriyel(sayi))
print("Hesaplama tamamlandı.")
