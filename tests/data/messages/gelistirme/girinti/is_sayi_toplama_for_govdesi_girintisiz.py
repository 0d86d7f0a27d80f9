toplam = 0
n = int(input("Kaç sayı gireceksiniz? "))
for i in range(n):
sayi = int(input("Sayı: "))
toplam += sayi
print("Toplam:", toplam)
