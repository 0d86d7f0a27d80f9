def kelimeleri_ayir(cumle):
    print(cumle.lower().split())


metin = input("Bir cümle yazın: ")
kelimeler = kelimeleri_ayir(metin)
sayac = 0
for k in kelimeler:
    sayac += 1
    print(sayac, "-", k, "(", len(k), "harf )")
print("Toplam kelime:", sayac)
