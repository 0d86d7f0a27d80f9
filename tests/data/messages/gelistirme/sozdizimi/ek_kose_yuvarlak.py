sayilar = [4, 8, 15, 16]
print('İlk sayı:', sayilar[0)
