# girdi: Gizli123
sifre = input("Şifre: ")
rakam = False
buyuk = False
for k in sifre:
    if k.isdigit():
        rakam = True
    if k.isupper():
        buyuk = True
uzun = len(sifre) >= 8
if rakam and buyuk and uzun:
    print("Güçlü şifre")
else:
    print("Zayıf şifre")
print("Uzunluk:", len(sifre))
