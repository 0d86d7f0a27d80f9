def basamak_toplamı(n):
    toplam = 0
    while n > 0:
        toplam = toplam + n % 10
        n = n // 10
    return toplam


sayılar = [123, 4096, 77, 5]
for s in sayılar:
    print(s, "sayısının basamakları toplamı:", basamak_toplamı(s))
