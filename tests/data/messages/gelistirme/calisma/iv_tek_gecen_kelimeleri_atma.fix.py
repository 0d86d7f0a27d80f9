metin = input("Bir cümle yazın: ")
sayac = {}
for kelime in metin.split():
    sayac[kelime] = sayac.get(kelime, 0) + 1
for kelime, adet in list(sayac.items()):
    if adet < 2:
        sayac.pop(kelime)
print("Tekrar eden kelimeler:", sayac)
