# girdi: bir iki bir üç iki bir
cumle = input("Cümle: ")
sayilar = {}
for kelime in cumle.split():
    sayilar[kelime] = sayilar.get(kelime, 0) + 1
en_cok = max(sayilar, key=sayilar.get)
print("En çok geçen:", en_cok, sayilar[en_cok])
for kelime in sorted(sayilar):
    print(kelime, sayilar[kelime])
