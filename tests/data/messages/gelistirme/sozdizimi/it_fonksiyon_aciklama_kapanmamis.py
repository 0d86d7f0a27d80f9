def faktoriyel(n):
    """n sayısının faktöriyelini hesaplar.
    sonuc = 1
    for i in range(2, n + 1):
        sonuc *= i
    return sonuc

sayi = int(input("Sayı: "))
print(f"{sayi}! =", faktoriyel(sayi))
