def basamak_toplamı(n):
    son_basamak = n % 10
    return son_basamak + basamak_toplamı(n // 10)

sayılar = [123, 4071, 99999]
for s in sayılar:
    print(s, "sayısının basamakları toplamı:", basamak_toplamı(s))
print("Hesaplamalar bitti.")
