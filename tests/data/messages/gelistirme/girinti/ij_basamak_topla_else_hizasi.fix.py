def basamak_topla(n):
    if n < 10:
        return n
    else:
        return n % 10 + basamak_topla(n // 10)

sayi = int(input("Bir sayı: "))
print("Rakamları toplamı:", basamak_topla(sayi))
