metin = input("Bir metin girin: ")
sayac = {}
for kelime in metin.lower().split():
    sayac[kelime] = sayac.get(kelime, 0) + 1
for kelime in sayac:
    print(kelime, "->", sayac[kelime])
