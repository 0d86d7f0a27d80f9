cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
sayim = {}
for kelime in kelimeler:
    sayim[kelime] = sayim.get(kelime, 0) + 1
print(sayim)
