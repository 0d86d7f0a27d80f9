metin = input("Metin: ").lower()
sayim = {}
for kelime in metin.split():
    sayim[kelime] = sayim.get(kelime, 0) + 1
enbuyuk = max(sayim, key=sayim.get)
print("En çok geçen kelime:", enbuyuk)
