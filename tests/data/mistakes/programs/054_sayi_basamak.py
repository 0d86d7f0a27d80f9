# girdi: 40721
sayi = int(input("Sayı: "))
basamak_toplami = 0
kopya = sayi
while kopya > 0:
    basamak_toplami += kopya % 10
    kopya = kopya // 10
print(sayi, "sayısının basamak toplamı:", basamak_toplami)
print("Basamak sayısı:", len(str(sayi)))
