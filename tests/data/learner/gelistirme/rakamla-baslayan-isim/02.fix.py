sayı = 7
print("Sayı:", sayı)
iki_katı = sayı * 2
print("İki katı:", iki_katı)
kare = sayı * sayı
print("Karesi:", kare)
if kare > 40:
    print("Karesi 40'tan büyük.")
print("Bitti.")
