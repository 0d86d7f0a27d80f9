# 0'dan 4'e kadar sayıların kareleri toplamı
toplam = 0
for i in range(5):
    toplam += i * i
print("Karelerin toplamı:", toplam)
