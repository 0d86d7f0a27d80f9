metin = "bugün hava çok güzel bugün parka gidelim"
kelimeler = metin.split()
sayac = {}
for kelime in kelimeler:
    if kelime in sayac:
        sayac[kelime] += 1
    else:
        sayac[kelime] = 1
for kelime in sayac:
    print(kelime, sayac[kelime])
