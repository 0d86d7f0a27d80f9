sayi = int(input("Bir sayı girin: "))
toplam = 0
for rakam in sayi:
    toplam += int(rakam)
print("Rakamlarının toplamı:", toplam)
