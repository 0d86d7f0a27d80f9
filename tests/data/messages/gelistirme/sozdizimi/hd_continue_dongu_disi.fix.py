toplam = 0
adet = int(input("Kaç sayı? "))
for i in range(adet):
    sayı = int(input("Sayı: "))
    if sayı < 0:
        continue
    toplam += sayı
print("Pozitiflerin toplamı:", toplam)
