sayilar = [2, 3, 4, 5]
carpim = 1
for s in sayilar:
    carpim *= s
print("Çarpım:", carpim)
iki_kati = [s * 2 for s in sayilar]
print("İki katı:", iki_kati)
