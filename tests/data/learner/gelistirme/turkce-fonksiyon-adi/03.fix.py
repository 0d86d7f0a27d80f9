def en_uzun_kelime(cumle):
    kelimeler = cumle.split()
    en_uzun = ""
    for kelime in kelimeler:
        if len(kelime) > len(en_uzun):
            en_uzun = kelime
    return en_uzun


metin = input("Bir cümle yazın: ")
sonuc = en_uzun_kelime(metin)
print("En uzun kelime:", sonuc)
print("Harf sayısı:", len(sonuc))
