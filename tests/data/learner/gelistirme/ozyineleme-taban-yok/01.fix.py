def faktoriyel(n):
    if n == 0:
        return 1
    return n * faktoriyel(n - 1)

sayi = int(input("Faktöriyeli hesaplanacak sayı: "))
if sayi < 0:
    print("Negatif sayının faktöriyeli olmaz.")
else:
    sonuc = faktoriyel(sayi)
    print(sayi, "! =", sonuc)
