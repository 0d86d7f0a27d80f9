metin = input("Bir metin girin: ")
i = 0
sesli = 0
while i < len(metin):
    if metin[i] in "aeıioöuüAEIİOÖUÜ":
        sesli += 1
    i += 1
print("Sesli harf sayısı:", sesli)
