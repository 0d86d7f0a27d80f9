metin = "elma armut elma"
sayac = {}
for kelime in metin.split():
    sayac[kelime] += 1
print(sayac)
