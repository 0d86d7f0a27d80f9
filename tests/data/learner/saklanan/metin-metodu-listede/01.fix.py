cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
kelimeler = cumle.lower().split()

sayac = {}
for k in kelimeler:
    if k in sayac:
        sayac[k] += 1
    else:
        sayac[k] = 1

print("Kelime sayısı:", len(kelimeler))
for k in sayac:
    print(k, ":", sayac[k])
