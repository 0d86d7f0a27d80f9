sayı = 7
print("Sayı:", sayı)
2katı = sayı * 2
print("İki katı:", 2katı)
kare = sayı * sayı
print("Karesi:", kare)
if kare > 40:
    print("Karesi 40'tan büyük.")
print("Bitti.")
