cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
sayim = {}
for kelime in kelimeler:
    sayim[kelimeler] = sayim.get(kelime, 0) + 1
print(sayim)
