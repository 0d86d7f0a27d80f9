son = int(input("Üst sınır: "))
toplam = 0
for sayi in range(1, son + 1):
    if sayi % 2 == 0:
        toplam += sayi
print("Çift sayıların toplamı:", toplam)
