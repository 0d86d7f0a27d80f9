sayi = int(input('Bir sayı gir: '))
sonuc = sayi ** 2
print('Sonuç', sonuc)
