# girdi: elma armut elma kiraz armut
metin = input("Kelimeler: ")
kelimeler = metin.split()
gorulen = set()
tekrarlar = []
for kelime in kelimeler:
    if kelime in gorulen:
        tekrarlar.append(kelime)
    gorulen.add(kelime)
print("Farklı kelime sayısı:", len(gorulen))
print("Tekrar edenler:", ", ".join(tekrarlar))
