# 0'dan 4'e kadar sayıların kareleri toplamı
toplam = 0
for (i = 0; i < 5; i++):
    toplam += i * i
print("Karelerin toplamı:", toplam)
