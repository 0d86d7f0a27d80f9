def kelimelere_ayir(cumle):
    cumle = cumle.lower()
    kelimeler = cumle.split()


metin = "Kitap okumak insanın ufkunu genişletir"
kelimeler = kelimelere_ayir(metin)

print("İlk kelime:", kelimeler[0])
print("Son kelime:", kelimeler[-1])
print("Kelime sayısı:", len(kelimeler))
