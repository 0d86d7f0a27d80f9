cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
kelimeler = kelimeler.lower()

sayac = {}
for k in kelimeler:
    if k in sayac:
        sayac[k] += 1
    else:
        sayac[k] = 1

print("Kelime sayısı:", len(kelimeler))
for k in sayac:
    print(k, ":", sayac[k])
