kelimeler = input("Bir cümle yazın: ").split()
sayac = 0
for k in kelimeler:
    if len(k) > 4:
        sayac++
print("5 harf ve üstü kelime sayısı:", sayac)
print("Kelimeler:", kelimeler)
