def faktoriyel(n)
    if n == 0:
        return 1
    return n * faktoriyel(n - 1)

sayi = int(input("Bir sayı girin: "))
sonuc = faktoriyel(sayi)
print(sayi, "sayısının faktöriyeli:", sonuc)
