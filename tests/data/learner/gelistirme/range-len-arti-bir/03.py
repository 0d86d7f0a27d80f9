kelimeler = ["elma", "armut", "kiraz", "muz", "karpuz"]
uzunluklar = []
for i in range(len(kelimeler) + 1):
    uzunluklar.append(len(kelimeler[i]))
print("Kelimeler:", kelimeler)
print("Harf sayıları:", uzunluklar)
en_uzun = max(uzunluklar)
print("En uzun kelimenin harf sayısı:", en_uzun)
