cumle = "ben okula gidiyorum"
kelimeler = cumle.split()
ters_kelimeler = []
for kelime in kelimeler:
    ters_kelimeler.append(kelime[::-1])
print(" ".join(ters_kelimeler))
print("Kelime sayısı:", len(kelimeler))
