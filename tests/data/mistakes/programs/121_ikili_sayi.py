def ikiliye(n):
    if n == 0:
        return "0"
    sonuc = ""
    while n > 0:
        sonuc = str(n % 2) + sonuc
        n = n // 2
    return sonuc


for sayi in [5, 10, 255]:
    print(sayi, "=", ikiliye(sayi))
