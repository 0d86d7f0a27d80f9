sayilar = [4, 8, 15, 16, 23, 42]
toplam = 0
adet = 0
for s in sayilar:
        if s % 2 == 0:
            toplam += s
    adet += 1
print("Çift sayıların toplamı:", toplam)
print("Bakılan sayı adedi:", adet)
