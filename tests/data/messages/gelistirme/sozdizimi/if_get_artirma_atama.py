metin = input("Bir cümle yazın: ")
sayim = {}
for kelime in metin.lower().split():
    sayim.get(kelime, 0) += 1
for kelime, adet in sayim.items():
    print(kelime, adet)
