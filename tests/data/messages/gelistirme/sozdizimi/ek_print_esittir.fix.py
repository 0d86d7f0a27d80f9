a = int(input())
sonuc = a * 3
print('Sonuç', sonuc)
