def faktoriyel(n):
    sonuc = 1
    while n > 1
        sonuc *= n
        n -= 1
    return sonuc

sayi = int(input("Sayı: "))
print(sayi, "! =", faktoriyel(sayi))
