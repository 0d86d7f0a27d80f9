Toplam = 0
for sayi in range(5):
    toplam = toplam + sayi
print(Toplam)
