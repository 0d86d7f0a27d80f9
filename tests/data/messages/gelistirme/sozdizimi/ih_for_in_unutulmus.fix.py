metin = input("Metin: ")
buyuk = 0
for harf in metin:
    if harf.isupper():
        buyuk += 1
print("Büyük harf sayısı:", buyuk)
print("Küçük harfe çevrilmiş:", metin.lower())
