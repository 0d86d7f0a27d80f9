kelimeler = ["masa", "kalem", "defter", "silgi"]
uzunluklar = []
for kelime kelimeler:
    uzunluklar.append(len(kelime))
print("Uzunluklar:", uzunluklar)
print("En uzun kelime:", kelimeler[uzunluklar.index(max(uzunluklar))])
