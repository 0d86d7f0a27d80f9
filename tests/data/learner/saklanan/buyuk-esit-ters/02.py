sayi = 1
cift_toplam = 0
tek_toplam = 0

while sayi =< 10:
    if sayi % 2 == 0:
        cift_toplam = cift_toplam + sayi
    else:
        tek_toplam = tek_toplam + sayi
    sayi = sayi + 1

print("1'den 10'a kadar çiftlerin toplamı:", cift_toplam)
print("1'den 10'a kadar teklerin toplamı:", tek_toplam)
