# girdi: Merhaba Dünya Ve Python
metin = input("Metin: ")
buyuk = 0
for harf in metin:
    if harf.isupper():
        buyuk += 1
kelimeler = metin.lower().split()
print("Büyük harf:", buyuk)
print("Kelimeler:", kelimeler)
print("Baş harfler:", "".join(k[0] for k in kelimeler))
