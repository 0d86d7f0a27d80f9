cumle = input("Bir cümle yazın: ")
kelimeler = cumle.lower().split()
sayac = {}
for kelime in kelimeler:
    sayac[kelime] = sayac[kelime] + 1

print("Farklı kelime sayısı:", len(sayac))
for kelime in sayac:
    print(kelime, ":", sayac[kelime])
