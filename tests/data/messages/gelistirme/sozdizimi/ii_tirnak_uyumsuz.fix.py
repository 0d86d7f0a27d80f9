toplam = 0
for i in range(1, 6):
    toplam += i * i
    print("Ara toplam:", toplam)
print("Sonuç:", toplam)
