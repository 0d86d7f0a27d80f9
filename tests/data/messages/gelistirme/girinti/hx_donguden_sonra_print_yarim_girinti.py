n = int(input("Kaç sayı gireceksiniz? "))
toplam = 0
for i in range(n):
    sayi = int(input("Sayı: "))
    toplam += sayi
  print("Genel toplam:", toplam)
