cümle = input("Bir cümle yazın: ")
kelimeler = cümle.split()
print("Kelime sayısı:", len(kelimeler))
ilk_kelime = kelimeler[0]
print("İlk kelime:", ilk_kelime)
print("İlk kelimenin harf sayısı:", len(ilk_kelime))
uzunlar = 0
for k in kelimeler:
    if len(k) > 5:
        uzunlar = uzunlar + 1
print("5 harften uzun kelime sayısı:", uzunlar)
