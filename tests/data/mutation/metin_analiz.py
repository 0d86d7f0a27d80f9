# Bir cümleyi inceleyen program
cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
print("Kelime sayısı: " + str(len(kelimeler)))
print("Harf sayısı: " + str(len(cumle.replace(" ", ""))))

buyuk_harf = 0
kucuk_harf = 0
rakam = 0
for karakter in cumle:
    if karakter.isupper():
        buyuk_harf += 1
    elif karakter.islower():
        kucuk_harf += 1
    elif karakter.isdigit():
        rakam += 1
print("Büyük harf:", buyuk_harf)
print("Küçük harf:", kucuk_harf)
print("Rakam:", rakam)

en_uzun = ""
for kelime in kelimeler:
    if len(kelime) > len(en_uzun):
        en_uzun = kelime
print("En uzun kelime: " + en_uzun)

tersi = cumle[::-1]
print("Cümlenin tersi: " + tersi)
if cumle.lower() == tersi.lower():
    print("Bu cümle tersten de aynı okunuyor!")
print("Büyük harflerle: " + cumle.upper())
print("İlk kelime: " + kelimeler[0])
