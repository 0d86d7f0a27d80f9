toplam = 0
adet = int(input('Kaç not? '))
for i in range(adet):
    toplam += int(input('Not: '))
print('Ortalama:', round(toplam / adet, 2))
