metin = "Bu akşam arkadaşlarımla sinemaya gideceğiz"
kelimeler = metin.split()
len(kelimeler) = kelime_sayisi
print("Metin:", metin)
print("Kelime sayısı:", kelime_sayisi)
for kelime in kelimeler:
    print(kelime, "->", len(kelime), "harf")
print("Büyük harflerle:", metin.upper())
