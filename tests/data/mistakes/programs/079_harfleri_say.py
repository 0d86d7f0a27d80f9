# girdi: İstanbul Boğazı
metin = input("Bir metin yazın: ")
buyuk = 0
kucuk = 0
for harf in metin:
    if harf.isupper():
        buyuk += 1
    elif harf.islower():
        kucuk += 1
print("Büyük harf:", buyuk)
print("Küçük harf:", kucuk)
