cumle = "Yarın sabah erkenden İzmir'e gidiyoruz"
harf_sayisi = 0
kelime_sayisi = 0

for karakter in cumle:
    if karakter.isalpha():
        harf_sayisi = harf_sayisi + 1

kelimeler = cumle.split()
kelime_sayisi = len(kelimeler)

print("Harf sayısı:", harf_sayisi)
print("Kelime sayısı:", kelime_sayisi)
print("İlk kelime:", kelimeler[0])
